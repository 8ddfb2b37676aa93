#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Framework/Runtime/Namespaces.h"

namespace Framework::Runtime::inline UI
{

class UIView;

/// A second base of the controls that send handler calls to a view: grids, lists and toggle groups. A view makes
/// itself the parent of those that it binds.
class UIViewControl
{
public:
    void SetParentView(Ref<UIView> parentView) { m_parentView = std::move(parentView); }

    /// What a grid or list copies for each item.
    virtual Ref<SceneObject> ItemTemplate() const { return nullptr; }

protected:
    ~UIViewControl() = default;

    Ref<UIView> m_parentView;
};

}
