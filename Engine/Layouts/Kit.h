#pragma once

#include "Engine/Assets/Markup.h"
#include "Engine/Core/OrderedMap.h"

namespace Engine
{

/// The pieces, styles and aliases that a layout may use; see docs/layouts.md.
class Kit
{
public:
    /// What the files in all folders named "Kit" define, read once for each runtime.
    static const Kit& Shared();
    static bool IsKitFile(const AssetEntry& entry);

    /// A layout's own definitions, on top of those of `outer`.
    explicit Kit(const Kit* outer = nullptr) : m_outer(outer) {}

    /// Takes the definitions out of the element's children. Throws for an id that is taken.
    void TakeDefinitions(Markup& root);

    /// `tag` is "Piece", "Style" or "Alias". Null when there is none of that id.
    const Markup* Find(std::string_view tag, std::string_view id) const;

private:
    const Kit* m_outer;
    OrderedMap<std::string, Markup> m_definitions;
};

}
