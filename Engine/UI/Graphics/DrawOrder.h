#pragma once

#include "Engine/Scene/Fields.h"

namespace Engine
{

class Graphic;

/// What an object's place in the tree means for drawing and touching it.
struct DrawState
{
    Affine ToScreen;
    Rect Clip{-ScreenSize / 2.F, ScreenSize / 2.F};
    float Alpha = 1;
    int SortingOrder = 0;
    bool TakesTouches = true;
};

struct PlacedGraphic
{
    Graphic* Shown; ///< Good for this frame.
    DrawState State;
    size_t TreeIndex;
};

/// A component that has a say in how its object and those below it are drawn.
class CanvasElement : public Component
{
public:
    virtual void Apply(DrawState& /*state*/) const {}
    virtual Graphic* AsGraphic() { return nullptr; }
};

/// The scene's running graphics from back to front: by sorting order, then as they stand in the tree.
std::vector<PlacedGraphic> GraphicsInDrawOrder();

/// The frontmost touch target at a point of the screen, however transparent it is; or none.
Ref<Graphic> TouchTargetAt(Vec2 point);

}
