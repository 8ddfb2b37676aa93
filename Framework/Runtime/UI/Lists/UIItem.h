#pragma once

#include "Framework/Runtime/UI/Components/UIContainer.h"
#include "Framework/Runtime/UI/Lists/UIGridClickedData.h"
#include "Framework/Runtime/UI/UIViewControl.h"

namespace Framework::Runtime::inline UI
{

/// What a grid and a list have in common: they tell their view about their items' buttons. In a handler's name the
/// control's name comes before the button's. An index that the record does not have calls nothing.
class UIItemsControl : public UIViewControl
{
public:
    /// Calls the handler with the index, and then its "Go" twin with a UIGridClickedData.
    void OnChildButtonClick(const Ref<SceneObject>& sender, int index);
    void OnChildButtonPressed(const Ref<SceneObject>& sender, int index);
    void OnChildButtonReleased(const Ref<SceneObject>& sender, int index);
    virtual void OnChildButtonLongPressed(const Ref<SceneObject>& sender, int index);
    void OnChildButtonLongReleased(const Ref<SceneObject>& sender, int index);
    virtual void OnChildButtonPointerEntered(const Ref<SceneObject>& /*sender*/, int /*index*/) {}
    virtual void OnChildButtonPointerExited(const Ref<SceneObject>& /*sender*/, int /*index*/) {}

protected:
    enum class Twin
    {
        None,
        Go
    };

    virtual ~UIItemsControl() = default;

    /// Null before the first record.
    virtual const ItemFields* Entries() const = 0;
    virtual const std::string& ControlName() const = 0;

    void CallView(std::string_view format, const Ref<SceneObject>& sender, int index, Twin twin = Twin::None);
};

/// An item of a grid or a cell of a list: a container that passes its buttons' events on, with its index.
class UIItem : public UIContainer
{
public:
    int Index() const { return m_index; }

    /// `parent` is the UIGrid or UIScrollRect.
    void SetParent(Component& parent);
    void BindData(int index, const UIBindableContainerData& bindableData);

    void OnButtonClick(Ref<SceneObject> sender) override;
    void OnButtonPressed(Ref<SceneObject> sender) override;
    void OnButtonReleased(Ref<SceneObject> sender) override;
    void OnButtonLongPressed(Ref<SceneObject> sender) override;
    void OnButtonLongReleased(Ref<SceneObject> sender) override;
    void OnButtonPointerEntered(Ref<SceneObject> sender) override;
    void OnButtonPointerExited(Ref<SceneObject> sender) override;

private:
    void OnCacheComponent() override;
    void Forward(void (UIItemsControl::*operation)(const Ref<SceneObject>&, int), const Ref<SceneObject>& sender) const;

    int m_index = -1;
    Ref<Component> m_parent;
};

class UIGridItem : public UIItem
{};

class UIScrollRectItem : public UIItem
{};

}
