#pragma once

#include "Framework/Runtime/UI/Lists/UIItem.h"
#include "Framework/Runtime/UI/Lists/WendoScrollRect.h"

namespace Framework::Runtime::inline UI
{

/// A recycled-cell list that shows a record's entries, and tells its view about its cells' buttons and its drags.
class UIScrollRect : public WendoScrollRect, public UIItemsControl
{
public:
    using Record = std::shared_ptr<const UIBindableScrollRectData>;

    void Refresh(Record bindableData);
    const Record& GetDatas() const { return m_data; }

    /// In an endless list the entries repeat.
    void ProvideData(SceneObject& item, int index);

    Ref<SceneObject> ItemTemplate() const override { return m_prefabSource.m_gameObject; }
    void OnChildButtonLongPressed(const Ref<SceneObject>& sender, int index) override;
    void OnChildButtonPointerEntered(const Ref<SceneObject>& sender, int index) override;
    void OnChildButtonPointerExited(const Ref<SceneObject>& sender, int index) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    using WendoScrollRect::WendoScrollRect;

private:
    const ItemFields* Entries() const override { return m_data.get(); }
    const std::string& ControlName() const override { return Node().Name; }

    Record m_data;
};

/// Also points a finger toward the record's `FingerIndex` while that entry is out of sight.
class UIVerticalScrollRect : public UIScrollRect
{
public:
    UIVerticalScrollRect() : UIScrollRect(AxisY) {}

    void Describe(Fields& fields) override;

private:
    void UpdateFinger() override;

    /// Between these two an entry counts as seen.
    Ref<SceneObject> m_Top;
    Ref<SceneObject> m_Down;
    Ref<SceneObject> m_FingerTop;
    Ref<SceneObject> m_FingerDown;
};

class UIHorizontalScrollRect : public UIScrollRect
{
public:
    UIHorizontalScrollRect() : UIScrollRect(AxisX) {}
};

}
