#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Framework/Runtime/Namespaces.h"

#include <memory>
#include <optional>

/// Binding records say what controls are to show. An optional field is applied only when it has a value, a plain one
/// always. Screens write them through Bind().
namespace Framework::Runtime::inline UI
{

struct UIBindableData
{
    virtual ~UIBindableData() = default;
};

/// Records by the names of their controls. Copies of a map share the records.
using ChildDatas = OrderedMap<std::string, std::shared_ptr<UIBindableData>>;

/// Gives a record its `Create` and what its chained setters are made of.
template <class Self>
struct FluentData : UIBindableData
{
    static Self Create() { return {}; }

protected:
    template <class Field, class Value>
    Self& With(Field& field, Value value)
    {
        field = std::move(value);
        return static_cast<Self&>(*this);
    }
};

/// Throws for a name that is already there.
void AddChild(ChildDatas& children, std::string_view name, std::shared_ptr<UIBindableData> data);

/// Logs an error for a name that is not there, and adds it.
void ChangeChild(ChildDatas& children, std::string_view name, std::shared_ptr<UIBindableData> data);

template <class Self>
struct ParentData : FluentData<Self>
{
    ChildDatas ChildrenDatas;

    template <std::derived_from<UIBindableData> Record>
    Self& AddChildData(std::string_view name, Record data)
    {
        AddChild(ChildrenDatas, name, std::make_shared<Record>(std::move(data)));
        return static_cast<Self&>(*this);
    }

    template <std::derived_from<UIBindableData> Record>
    Self& ChangeChildData(std::string_view name, Record data)
    {
        ChangeChild(ChildrenDatas, name, std::make_shared<Record>(std::move(data)));
        return static_cast<Self&>(*this);
    }
};

/// For a view, a toggle, or an item of a grid or list.
struct UIBindableContainerData : ParentData<UIBindableContainerData>
{
    /// Handed back with a click on the item.
    int SerialNumber = -1;

    auto& SetSerialNumber(int serialNumber) { return With(SerialNumber, serialNumber); }
};

struct UIBindablePanelData : ParentData<UIBindablePanelData>
{
    std::optional<bool> Active;

    auto& SetActive(bool active) { return With(Active, active); }
};

}
