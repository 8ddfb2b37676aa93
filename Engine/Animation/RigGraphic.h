#pragma once

#include "Engine/Animation/Animations.h"
#include "Engine/Animation/Listeners.h"
#include "Engine/Animation/Rig.h"
#include "Engine/UI/Graphics/Graphic.h"

namespace Engine
{

/// Shows a rig, its origin at the object's pivot, and plays one of its animations at a time.
///
/// Events come in the order of their times and before the completion, however long the frame. A listener may play
/// another animation or destroy the graphic: an animation that is cleared or replaced says nothing more.
class RigGraphic : public Graphic, public Animated
{
public:
    /// Hears the name of each animation event.
    Listeners<const std::string&> EventListeners;

    /// Hears each animation that reaches its end; a looping one at every turn.
    Listeners<const RigAnimation&> CompleteListeners;

    /// Multiplies game time.
    double TimeScale = 1;

    /// Whether the layout's animation loops; it starts when the graphic is first shown and again with each new rig.
    bool StartingLoop = true;

    RigGraphic() { TouchTarget = false; }

    /// Null when it has none, and then nothing plays.
    const std::shared_ptr<Rig>& GetRig() const { return m_rig; }
    void SetRig(std::shared_ptr<Rig> rig);

    /// Starts it from the set-up pose. For an unknown name it answers null and changes nothing.
    const RigAnimation* SetAnimation(std::string_view name, bool loop);

    /// Back to the set-up pose.
    void ClearAnimation();

    /// Drops the listeners of both kinds, also those that an interrupted animation left waiting.
    void ClearListeners();

    /// Null in the set-up pose. One that has ended stays, and holds its last pose.
    const RigAnimation* CurrentAnimation() const { return m_animation; }
    double Time() const { return m_time; }

    void Describe(Fields& fields) override;

protected:
    void OnCreated() override;
    void OnEnable() override;
    void BuildMesh(Mesh& mesh) override;

private:
    void Advance(double seconds) override;

    std::shared_ptr<Rig> m_rig;
    std::string m_startingAnimation;
    const RigAnimation* m_animation = nullptr;
    double m_time = 0;
    size_t m_nextEvent = 0;
    int64_t m_plays = 0;
    bool m_loop = false;
    bool m_ended = false;
};

}
