#pragma once

#include "Engine/UI/Graphics/Graphic.h"
#include "Framework/Runtime/UI/Lists/EnterAnimation.h"
#include "Framework/Runtime/UI/Lists/UIItem.h"

#include <deque>

namespace Engine
{
class ScrollView;
}

namespace Framework::Runtime::inline UI
{

/// Shows one item for each entry of its record. Items that are not needed wait, hidden, for the next record.
///
/// In a scroll view an item is made once it comes into sight, and those that are nearly there one a frame; until then
/// a bare stand holds its place. So a long track opens at the cost of the rows that it shows.
class UIGrid : public Component, public UIItemsControl
{
public:
    using Record = std::shared_ptr<const UIBindableGridData>;

    void Refresh(Record bindableData);
    const Record& GetDatas() const { return m_data; }

    /// None for a position that is not in use. A position whose item was not made yet has it made now.
    Ref<UIGridItem> GetChildByIndex(int index);

    void PlayEnterAnimation();
    void StopAllAnimation(bool reset) { m_animation.Stop(reset); }

    Ref<SceneObject> ItemTemplate() const override { return m_prefab; }
    void Describe(Fields& fields) override;

private:
    const ItemFields* Entries() const override { return m_data.get(); }
    const std::string& ControlName() const override { return Node().Name; }
    void LateUpdate() override;

    void CreateChildren(size_t count, bool playAnimation);
    void RemoveChildren(size_t count);
    void RefreshChildren(const Record& record);
    UIGridItem& CreateChild();

    /// The item at that position, made in place of its stand.
    UIGridItem& MakeItem(size_t index);
    void MakeItemsNearSight();

    Ref<SceneObject> m_prefab;

    /// Items in use, or the stands that hold their places, in display order.
    std::deque<Ref<SceneObject>> m_children;
    std::deque<Ref<UIGridItem>> m_disabledChildren;
    Record m_data;
    Ref<ScrollView> m_scroller;
    int m_stands = 0;
    bool m_standsMoved = false;
    EnterAnimation m_animation{"UIGridPlayEnterAnimation"};

    /// Columns or rows. At -1 the layout group's own count holds, whatever a record says.
    int m_constraintCount = -1;
};

/// Draws nothing, and takes touches.
class UIEmptyBlock : public Graphic
{};

}
