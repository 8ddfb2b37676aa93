#pragma once

#include "Framework/Runtime/UI/BindableComponents/CollectionData.h"
#include "Framework/Runtime/UI/BindableComponents/ControlData.h"

namespace Framework::Runtime::inline UI
{

/// A container's record, written as one chain:
///
///     Bind().Text("CostTxt", cost).Shown(!isMax).Button("BuyBtn").Enabled(canBuy).Show("MaxGameObj", isMax)
///
/// A call with a name picks a control, and those without say more about the one picked last. A control may be picked
/// again. A call that does not suit the kind of control, which the end of its name tells, throws.
class Binding : public UIBindableContainerData
{
public:
    // Picking a control.

    /// Picks it and says nothing yet.
    Binding& Control(std::string_view name);

    /// Any control but a toggle group. A slider, grid or list is emptied unless the chain also gives its content.
    Binding& Show(std::string_view name, bool shown = true) { return Control(name).Shown(shown); }

    /// A text, or a button's label.
    Binding& Text(std::string_view name, std::string text);
    Binding& Text(std::string_view name, std::integral auto number) { return Text(name, ToText(number)); }

    /// An image, a raw image, or a button's picture.
    Binding& Image(std::string_view name, std::string assetName);
    Binding& Button(std::string_view name) { return Control(name); }
    Binding& Button(std::string_view name, std::string label) { return Text(name, std::move(label)); }
    Binding& Slider(std::string_view name, double value);

    /// A filled image; with `seconds` it moves there.
    Binding& Fill(std::string_view name, double amount, std::optional<float> seconds = {});
    Binding& Rig(std::string_view name, std::string assetName, std::string animationName, bool loop = true);
    Binding& Panel(std::string_view name, const UIBindableContainerData& children);
    Binding& Toggles(std::string_view name, int selected);

    /// See Items.
    Binding& Grid(std::string_view name, const auto& entries, const auto& item) { return List(name, entries, item); }
    Binding& List(std::string_view name, const auto& entries, const auto& item)
    {
        return Control(name).Items(entries, item);
    }

    /// A record written out, for the fields that have no shorthand.
    template <std::derived_from<UIBindableData> Record>
    Binding& Add(std::string_view name, Record record)
    {
        AddChildData(name, std::move(record));
        return Control(name);
    }

    /// Takes over another chain's controls, in place of any of the same name.
    Binding& Merge(const UIBindableContainerData& other);

    /// The number that a click on this item hands back.
    Binding& Serial(int serialNumber);

    // More about the control picked last.

    Binding& Shown(bool shown);

    /// A text, an image, or a button's picture.
    Binding& Tint(Color color);

    /// An image or a button.
    Binding& Gray(bool gray);

    /// A button: takes clicks, or else is grey and takes none.
    Binding& Enabled(bool enabled);
    Binding& Interactable(bool interactable);
    Binding& Outline(Color color);
    Binding& NativeSize();

    /// The items of a grid, list or toggle group. `entries` is a range, or a count that stands for 0, 1, 2...
    /// `item` answers a Binding, given an entry and, if it likes, the entry's index.
    Binding& Items(const auto& entries, const auto& item)
    {
        if constexpr (std::is_integral_v<std::remove_cvref_t<decltype(entries)>>)
        {
            for (int index = 0; index < static_cast<int>(entries); ++index)
                Item(item(index));
        }
        else
        {
            [[maybe_unused]] int index = 0;
            for (const auto& entry : entries)
            {
                if constexpr (requires { item(entry, index); })
                    Item(item(entry, index++));
                else
                    Item(item(entry));
            }
        }
        return *this;
    }

    Binding& Item(UIBindableContainerData item);

    /// Whether the items of a grid or list make their entrance. A list's do unless told otherwise, a grid's do not.
    Binding& Animated(bool animated);
    Binding& Columns(int count);

    /// A list keeps its place and only fills its cells again.
    Binding& InPlace(bool inPlace = true);
    Binding& StartAt(int index);
    Binding& Finger(int index);

    /// One for each toggle.
    Binding& Locks(std::vector<bool> locks);
    Binding& Grays(std::vector<bool> grays);
    Binding& RedDots(std::vector<bool> redDots);
    Binding& ShownToggles(std::vector<bool> shown);

    /// The toggles ignore taps while a view opens or closes.
    Binding& WaitForViews();

private:
    template <class Record>
    Record* Find() const;

    template <class Record>
    Record& Picked() const;

    std::string m_pickedName;
    std::shared_ptr<UIBindableData> m_picked;
};

inline Binding Bind()
{
    return {};
}

}
