#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Service.h"

namespace Engine
{

class SceneObject;

/// The failure of a load that finds nothing of the asked kind.
class InvalidKey : public Error
{
public:
    explicit InvalidKey(const std::string& key) : Error("invalid asset key: " + key) {}
};

/// Reads the built assets. Only what the catalog lists can be loaded, so no address leads out of the asset folder.
///
/// An asset is read once and then shared. Assets are light: the renderer and the sound device keep the pixels and
/// samples, for as long as they use them.
class AssetSystem : public Service<AssetSystem>
{
public:
    using Loaded = std::vector<std::shared_ptr<Asset>>;

    /// Reads the catalog unless that is done; throws when there is none. Every other operation begins with it.
    void Initialize();

    /// In the catalog's order.
    const std::vector<AssetEntry>& Entries();

    /// Null when there is none.
    const AssetEntry* FindByName(std::string_view name);
    const AssetEntry* FindByAddress(std::string_view address);

    /// The asset of that name, at once; throws InvalidKey when there is no such T.
    template <class T>
    std::shared_ptr<T> Load(std::string_view name)
    {
        return std::static_pointer_cast<T>(Load(name, AssetType::Of<T>()));
    }

    std::shared_ptr<Asset> Load(std::string_view name, AssetType type);

    /// Whatever of that type lies at the addresses, or carries the label; throw InvalidKey when that is nothing.
    Loaded LoadAddresses(const std::vector<std::string>& addresses, AssetType type);
    Loaded LoadLabel(std::string_view label, AssetType type);

    size_t LoadedCount() const { return m_loaded.size(); }

private:
    std::shared_ptr<Asset> Share(const AssetEntry& entry, AssetType type);

    std::vector<AssetEntry> m_entries;
    std::unordered_map<std::string_view, const AssetEntry*> m_byName;
    std::unordered_map<std::string_view, const AssetEntry*> m_byAddress;
    std::unordered_map<const AssetEntry*, std::shared_ptr<Asset>> m_loaded;
};

/// Lets a layout name an asset; the empty text is none.
template <std::derived_from<Asset> T>
void ParseField(std::shared_ptr<T>& field, std::string_view text, SceneObject& /*node*/)
{
    field = text.empty() ? nullptr : AssetSystem::Get().Load<T>(text);
}

}
