#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

/// What the catalog says about one built asset.
struct AssetEntry
{
    std::string Name;
    std::string Address;
    std::string Path; ///< Of the file on this machine.
    std::string Kind;
    std::string Label;
    std::vector<float> Numbers; ///< A sprite's size and slice borders.
};

/// The base of everything that is loaded by name. A subclass has a `static constexpr std::string_view Kind`, the
/// catalog's word for it, and a constructor from an AssetEntry that throws when the file is bad.
class Asset
{
public:
    explicit Asset(std::string name) : m_name(std::move(name)) {}
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset() = default;

    const std::string& Name() const { return m_name; }

private:
    std::string m_name;
};

/// An asset class as a value, for code that serves all of them.
struct AssetType
{
    std::string_view Kind;
    std::shared_ptr<Asset> (*Load)(const AssetEntry& entry);

    template <class T>
    static AssetType Of()
    {
        return {T::Kind, [](const AssetEntry& entry) -> std::shared_ptr<Asset> { return std::make_shared<T>(entry); }};
    }
};

}
