/*
 * Turns a tab-separated catalog into entries and loads assets from them on demand. The entries are
 * read once, then indexed by name and by address. A load picks its entries through an index or a
 * walk over the list, checks their kind, and passes them to a cache keyed by entry, so that
 * repeated loads share one object.
 */
#include "Engine/Assets/AssetSystem.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Runtime.h"

#include <algorithm>

namespace Engine
{
namespace
{

// The line "Assets/UI/Shop.xml", "template", "menu", "4 8", parted by tabs, gives the name "Shop",
// that kind and label, and the numbers 4 and 8.
AssetEntry ReadEntry(const std::string& line, const std::string& installFolder)
{
    const auto fields = Split(line, '\t');
    const std::string& address = fields.front();
    if (fields.size() < 2 || !address.starts_with("Assets/") || address.find("/../") != std::string::npos)
        throw Error(Format("bad line in the asset catalog: {0}", line));

    AssetEntry entry{Files::Stem(address), address, installFolder + "/" + address, fields[1]};
    if (fields.size() > 2)
        entry.Label = fields[2];
    // Every field from the fourth on feeds one flat list, so the borders between fields are lost.
    for (size_t i = 3; i < fields.size(); ++i)
    {
        for (const std::string& number : SplitWords(fields[i]))
            entry.Numbers.push_back(ParseFloat(number));
    }
    return entry;
}

const AssetEntry* Lookup(const std::unordered_map<std::string_view, const AssetEntry*>& index, std::string_view key)
{
    const auto found = index.find(key);
    return found == index.end() ? nullptr : found->second;
}

}

void AssetSystem::Initialize()
{
    // Filled entries are the mark of a finished read.
    if (!m_entries.empty())
        return;
    const std::string& folder = Runtime::Current().Settings().InstallFolder;
    // Collected apart from the member, so that a bad line leaves it empty and the next call reads
    // again.
    std::vector<AssetEntry> entries;
    for (const std::string& line :
         Split(Files::Read(folder + "/Assets/Generated/Catalog.txt"), '\n', EmptyPieces::Skip))
        entries.push_back(ReadEntry(line, folder));

    m_entries = std::move(entries);
    // Both indexes point into m_entries, keys included, so the vector must not change from here
    // on. Of two entries with one name, the later wins the index.
    for (const AssetEntry& entry : m_entries)
    {
        m_byName[entry.Name] = &entry;
        m_byAddress[entry.Address] = &entry;
    }
}

const std::vector<AssetEntry>& AssetSystem::Entries()
{
    Initialize();
    return m_entries;
}

const AssetEntry* AssetSystem::FindByName(std::string_view name)
{
    Initialize();
    return Lookup(m_byName, name);
}

const AssetEntry* AssetSystem::FindByAddress(std::string_view address)
{
    Initialize();
    return Lookup(m_byAddress, address);
}

std::shared_ptr<Asset> AssetSystem::Load(std::string_view name, AssetType type)
{
    const AssetEntry* entry = FindByName(name);
    // The typed Load casts without a check and relies on this comparison of kinds.
    if (!entry || entry->Kind != type.Kind)
        throw InvalidKey(Format("no {0} \"{1}\"", type.Kind, name));
    return Share(*entry, type);
}

AssetSystem::Loaded AssetSystem::LoadAddresses(const std::vector<std::string>& addresses, AssetType type)
{
    Loaded assets;
    for (const std::string& address : addresses)
    {
        const AssetEntry* entry = FindByAddress(address);
        if (!entry || entry->Kind != type.Kind)
            continue;
        // Sharing makes equal entries equal pointers: the addresses A, B, A give A, B.
        if (auto asset = Share(*entry, type); std::ranges::find(assets, asset) == assets.end())
            assets.push_back(std::move(asset));
    }
    if (assets.empty())
        throw InvalidKey(Format("no {0} at \"{1}\"", type.Kind, Join(addresses, "\", \"")));
    return assets;
}

AssetSystem::Loaded AssetSystem::LoadLabel(std::string_view label, AssetType type)
{
    Loaded assets;
    for (const AssetEntry& entry : Entries())
    {
        if (entry.Label == label && entry.Kind == type.Kind)
            assets.push_back(Share(entry, type));
    }
    if (assets.empty())
        throw InvalidKey(Format("no {0} with the label \"{1}\"", type.Kind, label));
    return assets;
}

std::shared_ptr<Asset> AssetSystem::Share(const AssetEntry& entry, AssetType type)
{
    if (const auto found = m_loaded.find(&entry); found != m_loaded.end())
        return found->second;
    // Loaded before the map gets a slot, so a constructor that throws leaves no null behind.
    auto asset = type.Load(entry);
    return m_loaded[&entry] = std::move(asset);
}

}
