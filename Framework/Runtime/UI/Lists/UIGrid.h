#pragma once

#include "Engine/UI/Graphics/Graphic.h"
#include "Framework/Runtime/UI/Lists/EnterAnimation.h"
#include "Framework/Runtime/UI/Lists/UIItem.h"

#include <deque>

namespace Framework::Runtime::inline UI
{

/// Shows one item for each entry of its record. Items that are not needed wait, hidden, for the next record.
class UIGrid : public Component, public UIItemsControl
{
public:
    using Record = std::shared_ptr<const UIBindableGridData>;

    void Refresh(Record bindableData);
    const Record& GetDatas() const { return m_data; }

    /// None for a position that is not in use.
    Ref<UIGridItem> GetChildByIndex(int index) const;

    void PlayEnterAnimation();
    void StopAllAnimation(bool reset) { m_animation.Stop(reset); }

    Ref<SceneObject> ItemTemplate() const override { return m_prefab; }
    void Describe(Fields& fields) override;

private:
    const ItemFields* Entries() const override { return m_data.get(); }
    const std::string& ControlName() const override { return Node().Name; }

    void CreateChildren(size_t count, bool playAnimation);
    void RemoveChildren(size_t count);
    void RefreshChildren(const Record& record);
    UIGridItem& CreateChild();

    Ref<SceneObject> m_prefab;
    std::deque<Ref<UIGridItem>> m_children;
    std::deque<Ref<UIGridItem>> m_disabledChildren;
    Record m_data;
    EnterAnimation m_animation{"UIGridPlayEnterAnimation"};

    /// Columns or rows. At -1 the layout group's own count holds, whatever a record says.
    int m_constraintCount = -1;
};

/// Draws nothing, and takes touches.
class UIEmptyBlock : public Graphic
{};

}
