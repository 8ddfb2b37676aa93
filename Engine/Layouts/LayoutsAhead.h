#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Service.h"
#include "Engine/Layouts/Kit.h"
#include "Engine/Tasks/ReadAhead.h"

namespace Engine
{

/// A layout file read and expanded with its kit, ready to be built into objects.
struct ExpandedLayout
{
    Kit Definitions;
    Markup Root;
};

/// Throws a MarkupError for a mistake in the file.
ExpandedLayout ExpandLayout(const AssetEntry& entry, const Kit& shared);

/// Reads and expands layouts on a thread of its own while the game starts, so that building a screen's objects does not
/// also read and expand its layout: that was a fifth of its first opening. Only files and the shared kit are read
/// there. A layout that fails is left to its first use, which reports it as it always has.
class LayoutsAhead : public Service<LayoutsAhead>
{
public:
    /// Reads the shared kit first, which therefore outlives the thread.
    LayoutsAhead() : m_shared(Kit::Shared()) {}

    void Start(std::vector<AssetEntry> entries);

    void AwaitReading() { m_ahead.AwaitMaking(); }

    /// None when the caller must read it itself.
    std::optional<ExpandedLayout> Take(const AssetEntry& entry) { return m_ahead.Take(entry.Address); }

    /// Frees what a built layout is done with.
    void Release(ExpandedLayout layout) { m_ahead.Release(std::move(layout)); }

private:
    const Kit& m_shared;
    ReadAhead<ExpandedLayout> m_ahead;
};

}
