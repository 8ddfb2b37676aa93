/*
 * Collects the definitions that layouts share and finds them by tag and id. Shared reads the kit
 * files on its first call, and a layout's own Kit, filled by the same TakeDefinitions, falls back
 * on that one through its outer pointer.
 */
#include "Engine/Layouts/Kit.h"

#include "Engine/Assets/AssetSystem.h"
#include "Engine/Assets/Template.h"

namespace Engine
{
namespace
{

std::string KeyOf(std::string_view tag, std::string_view id)
{
    return Format("{0} {1}", tag, id);
}

struct SharedKit : Service<SharedKit>
{
    std::optional<Kit> Definitions;
};

Kit ReadKitFiles()
{
    Kit kit;
    for (const AssetEntry& entry : AssetSystem::Get().Entries())
    {
        if (!Kit::IsKitFile(entry))
            continue;
        Markup root = Markup::Read(entry);
        kit.TakeDefinitions(root);
        if (!root.Children.empty())
            throw MarkupError(root.Children.front().Where, "a kit holds only <Piece>, <Style> and <Alias>");
    }
    return kit;
}

}

const Kit& Kit::Shared()
{
    auto& definitions = SharedKit::Get().Definitions;
    // If reading throws, nothing is stored, and the next call reads the files again.
    if (!definitions)
        definitions = ReadKitFiles();
    return *definitions;
}

bool Kit::IsKitFile(const AssetEntry& entry)
{
    return entry.Kind == Template::Kind && entry.Address.find("/Kit/") != std::string::npos;
}

void Kit::TakeDefinitions(Markup& root)
{
    for (Markup& child : std::exchange(root.Children, {}))
    {
        if (child.Tag != "Piece" && child.Tag != "Style" && child.Tag != "Alias")
        {
            root.Children.push_back(std::move(child));
            continue;
        }
        const std::string id = child.Require("id");
        // Find also looks in the outer kit, so a layout cannot redefine a shared id. A Piece and a
        // Style may have the same one.
        if (const Markup* first = Find(child.Tag, id))
            throw MarkupError(child.Where, Format("\"{0}\" is already defined at {1}", id, first->Where));
        // Otherwise the id would pass for a parameter of the piece or an attribute of the style.
        child.Take("id");
        const std::string key = KeyOf(child.Tag, id);
        m_definitions.Set(key, std::move(child));
    }
}

const Markup* Kit::Find(std::string_view tag, std::string_view id) const
{
    const Markup* own = m_definitions.Find(KeyOf(tag, id));
    return own || !m_outer ? own : m_outer->Find(tag, id);
}

}
