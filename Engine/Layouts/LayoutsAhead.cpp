/*
 * Reads a layout file and expands it with its own definitions on top of the shared kit, either at
 * once or ahead of its use.
 */
#include "Engine/Layouts/LayoutsAhead.h"

#include "Engine/Layouts/Expansion.h"

#include <memory>

namespace Engine
{

ExpandedLayout ExpandLayout(const AssetEntry& entry, const Kit& shared)
{
    Markup file = Markup::Read(entry);
    ExpandedLayout layout{Kit(&shared), {}};
    layout.Definitions.TakeDefinitions(file);
    layout.Root = Expand(std::move(file), layout.Definitions);
    return layout;
}

void LayoutsAhead::Start(std::vector<AssetEntry> entries)
{
    std::vector<std::string> addresses;
    // Shared with the function handed to ReadAhead, so the entries outlive this call.
    auto byAddress = std::make_shared<OrderedMap<std::string, AssetEntry>>();
    for (AssetEntry& entry : entries)
    {
        addresses.push_back(entry.Address);
        byAddress->Set(addresses.back(), std::move(entry));
    }
    m_ahead.Start(std::move(addresses), [byAddress, shared = &m_shared](const std::string& address) {
        return ExpandLayout(byAddress->At(address), *shared);
    });
}

}
