#pragma once

#include "Engine/Core/Checked.h"
#include "Framework/Runtime/Namespaces.h"

#include <memory>

namespace Framework::Runtime::inline UI
{

/// The base of what a view is opened with. A subclass can be a plain struct: `TipsViewData{.AssetType = 2}`.
struct UIData
{};

/// Any UIData, or none. Copies share the data.
class AnyUIData
{
public:
    AnyUIData() = default;
    AnyUIData(std::nullptr_t) {}

    template <std::derived_from<UIData> T>
    AnyUIData(std::shared_ptr<T> data) : m_data(std::move(data)), m_type(&typeid(T))
    {}

    template <std::derived_from<UIData> T>
    AnyUIData(T data) : AnyUIData(std::make_shared<T>(std::move(data)))
    {}

    explicit operator bool() const { return m_data != nullptr; }

    /// Empty unless it was given as exactly a T.
    template <class T>
    Checked<T> As() const
    {
        return m_data && *m_type == typeid(T) ? static_cast<T*>(m_data.get()) : nullptr;
    }

private:
    std::shared_ptr<UIData> m_data;
    const std::type_info* m_type = nullptr;
};

}
