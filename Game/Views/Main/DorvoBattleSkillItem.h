#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tween.h"
#include "Game/Namespaces.h"

namespace Engine
{
class Image;
class RigGraphic;
}

namespace Framework::Runtime::inline UI
{
class UIImage;
}

namespace Game::inline Views
{

/// One slot of the skill bar. After a release it sweeps through the skill's duration, then through its cooldown, and
/// flashes; all of that on game time.
class DorvoBattleSkillItem : public Component
{
public:
    bool IsInCD() const { return m_isInCD || m_commonCDTweener.IsActive(); }
    bool IsInOnlyCommonCD() const { return !m_isInCD && m_commonCDTweener.IsActive(); }
    bool IsLocked() const { return !m_IsUnlocked; }

    /// 0 or less is none.
    int GetSkillId() const { return m_skillId; }

    /// A skill that is put into a cooling slot starts its own full cooldown.
    void SetSkillId(int skillId, bool isUnlocked);

    void PlaySkillCD(int skillId);

    /// The short rest after another slot's release.
    void SetInCommonCD();
    void ResetSkillCD();

    void Describe(Fields& fields) override;

private:
    void StopAllTweener();
    Tween Sweep(Image& mask, double seconds);
    void CoolDown(int skillId);
    void Flash();

    Ref<UIImage> m_bg;
    Ref<UIImage> m_icon;
    Ref<SceneObject> m_cdGo;
    Ref<Image> m_durMask;
    Ref<Image> m_cdMask;
    Ref<SceneObject> m_empyt;
    Ref<SceneObject> m_locked;
    Ref<RigGraphic> m_durSke;

    int m_skillId = 0;
    bool m_isInCD = false;
    bool m_IsUnlocked = false;
    Tween m_cdTweener;
    Tween m_commonCDTweener;
};

}
