/*
 * Builds a container's record through chained calls that return the same Binding. A named call
 * goes through Control, which finds or creates the record in ChildrenDatas and keeps a shared
 * pointer to it in m_picked. Apart from Merge and Serial, calls without a name write to that
 * record: through Find where kinds keep the same thing in different fields, and through Picked
 * where a mismatch must throw.
 */
#include "Framework/Runtime/UI/Binding.h"

#include "Framework/Runtime/UI/ControlKind.h"

namespace Framework::Runtime::inline UI
{
namespace
{

std::shared_ptr<UIBindableData> NewRecordFor(std::string_view name)
{
    // The kind comes from the end of the name alone: "BuyBtn" gets a button record whatever the
    // layout holds under that name.
    switch (KindOfName(name))
    {
    case ControlKind::Button: return std::make_shared<UIBindableButtonData>();
    case ControlKind::RawImage: return std::make_shared<UIBindableRawImageData>();
    case ControlKind::Image: return std::make_shared<UIBindableImageData>();
    case ControlKind::Text: return std::make_shared<UIBindableTextData>();
    case ControlKind::Grid: return std::make_shared<UIBindableGridData>();
    case ControlKind::HorizontalList:
    case ControlKind::VerticalList: return std::make_shared<UIBindableScrollRectData>();
    case ControlKind::Object: return std::make_shared<UIBindableObjectData>();
    case ControlKind::Panel: return std::make_shared<UIBindablePanelData>();
    case ControlKind::Rig: return std::make_shared<UIBindableRigData>();
    case ControlKind::ToggleGroup: return std::make_shared<UIBindableToggleGroupData>();
    case ControlKind::Slider: return std::make_shared<UIBindableSliderData>();
    case ControlKind::None: break;
    }
    throw Error(Format("the name {0} does not end in a kind of control", name));
}

template <class... Records>
bool TrySetActive(UIBindableData* data, bool active)
{
    // The comma makes the answer true whenever the record is of this type. Without it, the
    // assigned value would be the answer, and hiding a control would look like a record of the
    // wrong type.
    const auto set = [active](auto* record) { return record && (record->Active = active, true); };
    // Stops at the first type that fits; a null `data` fits none.
    return (set(dynamic_cast<Records*>(data)) || ...);
}

}

template <class Record>
Record* Binding::Find() const
{
    // Null when nothing is picked or the record is of another kind. Record may also be a base that
    // several kinds share, such as PictureFields.
    return dynamic_cast<Record*>(m_picked.get());
}

template <class Record>
Record& Binding::Picked() const
{
    if (auto* record = Find<Record>())
        return *record;
    throw Error(Format("the control \"{0}\" takes no {1}", m_pickedName, ShortName(typeid(Record))));
}

Binding& Binding::Control(std::string_view name)
{
    const auto* known = ChildrenDatas.Find(name);
    // A control picked again goes on with its old record, so earlier fields stay. NewRecordFor
    // runs before anything is stored: if it throws, the children and the pick are as they were.
    m_picked = known ? *known : ChildrenDatas.Set(name, NewRecordFor(name));
    m_pickedName = name;
    return *this;
}

Binding& Binding::Text(std::string_view name, std::string text)
{
    if (auto* button = Control(name).Find<UIBindableButtonData>())
        button->Text = std::move(text);
    else
        Picked<UIBindableTextData>().Text = std::move(text);
    return *this;
}

Binding& Binding::Image(std::string_view name, std::string assetName)
{
    if (auto* button = Control(name).Find<UIBindableButtonData>())
        button->ImageAssetName = std::move(assetName);
    else
        Picked<PictureFields>().AssetName = std::move(assetName);
    return *this;
}

Binding& Binding::Slider(std::string_view name, double value)
{
    Control(name).Picked<UIBindableSliderData>().Value = static_cast<float>(value);
    return *this;
}

Binding& Binding::Fill(std::string_view name, double amount, std::optional<float> seconds)
{
    // TweenFill is set on each call, so a later Fill without `seconds` also cancels the movement
    // asked for by an earlier one.
    Control(name).Picked<UIBindableImageData>().SetFillAmount(static_cast<float>(amount)).TweenFill = seconds;
    return *this;
}

Binding& Binding::Rig(std::string_view name, std::string assetName, std::string animationName, bool loop)
{
    auto& rig = Control(name).Picked<UIBindableRigData>();
    rig.SetAssetName(std::move(assetName)).SetAnimationName(std::move(animationName)).SetLoop(loop);
    return *this;
}

Binding& Binding::Panel(std::string_view name, const UIBindableContainerData& children)
{
    // Adds to the children that the panel's record already has, so several calls can fill one
    // panel.
    auto& panel = Control(name).Picked<UIBindablePanelData>();
    for (const auto& [childName, data] : children.ChildrenDatas)
        panel.ChildrenDatas.Set(childName, data);
    return *this;
}

Binding& Binding::Toggles(std::string_view name, int selected)
{
    Control(name).Picked<UIBindableToggleGroupData>().Index = selected;
    return *this;
}

Binding& Binding::Merge(const UIBindableContainerData& other)
{
    // The pick stays as it was; name a control that came from `other` before saying more about it.
    for (const auto& [name, data] : other.ChildrenDatas)
        ChildrenDatas.Set(name, data);
    return *this;
}

Binding& Binding::Serial(int serialNumber)
{
    // Belongs to this container, not to the picked control, so its place in the chain does not
    // matter.
    SerialNumber = serialNumber;
    return *this;
}

Binding& Binding::Shown(bool shown)
{
    // Objects are left for Picked, so a toggle group, or no pick at all, ends in its throw.
    if (!TrySetActive<UIBindableTextData, PictureFields, UIBindableButtonData, UIBindablePanelData, UIBindableRigData,
                      UIBindableSliderData, UIBindableGridData, UIBindableScrollRectData>(m_picked.get(), shown))
        Picked<UIBindableObjectData>().Active = shown;
    return *this;
}

Binding& Binding::Tint(Color color)
{
    if (auto* text = Find<UIBindableTextData>())
        text->Color = color;
    else if (auto* button = Find<UIBindableButtonData>())
        button->ImageColor = color;
    else
        Picked<PictureFields>().Color = color;
    return *this;
}

Binding& Binding::Gray(bool gray)
{
    if (auto* button = Find<UIBindableButtonData>())
        button->Gray = gray;
    else
        Picked<PictureFields>().Gray = gray;
    return *this;
}

Binding& Binding::Enabled(bool enabled)
{
    // Interactable comes first because it throws for anything but a button, while Gray would also
    // accept an image. Enabled(false) sets Interactable to false and Gray to true.
    return Interactable(enabled).Gray(!enabled);
}

Binding& Binding::Interactable(bool interactable)
{
    Picked<UIBindableButtonData>().Interactable = interactable;
    return *this;
}

Binding& Binding::Outline(Color color)
{
    Picked<UIBindableTextData>().OutlineColor = color;
    return *this;
}

Binding& Binding::NativeSize()
{
    Picked<PictureFields>().NativeSize = true;
    return *this;
}

Binding& Binding::Item(UIBindableContainerData item)
{
    // Appends, so a second Items call adds to the first one's items.
    Picked<ItemFields>().Datas.push_back(std::move(item));
    return *this;
}

Binding& Binding::Animated(bool animated)
{
    if (auto* grid = Find<UIBindableGridData>())
        grid->PlayAnimation = animated;
    else
        Picked<UIBindableScrollRectData>().PlayAnimation = animated;
    return *this;
}

Binding& Binding::Columns(int count)
{
    Picked<UIBindableGridData>().ConstraintCount = count;
    return *this;
}

Binding& Binding::InPlace(bool inPlace)
{
    Picked<UIBindableScrollRectData>().Refresh = inPlace;
    return *this;
}

Binding& Binding::StartAt(int index)
{
    Picked<UIBindableScrollRectData>().Index = index;
    return *this;
}

Binding& Binding::Finger(int index)
{
    Picked<UIBindableScrollRectData>().SetFingerIndex(index);
    return *this;
}

Binding& Binding::Locks(std::vector<bool> locks)
{
    Picked<UIBindableToggleGroupData>().LockList = std::move(locks);
    return *this;
}

Binding& Binding::Grays(std::vector<bool> grays)
{
    Picked<UIBindableToggleGroupData>().GrayList = std::move(grays);
    return *this;
}

Binding& Binding::RedDots(std::vector<bool> redDots)
{
    Picked<UIBindableToggleGroupData>().RedActives = std::move(redDots);
    return *this;
}

Binding& Binding::ShownToggles(std::vector<bool> shown)
{
    Picked<UIBindableToggleGroupData>().Actives = std::move(shown);
    return *this;
}

Binding& Binding::WaitForViews()
{
    Picked<UIBindableToggleGroupData>().WaitProcessingView = true;
    return *this;
}

}
