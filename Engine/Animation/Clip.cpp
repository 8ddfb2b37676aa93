/*
 * Reads a clip's markup into a duration, a loop flag and a list of tracks, and refuses elements
 * and attributes it does not know.
 */
#include "Engine/Animation/Clip.h"

#include "Engine/Scene/Fields.h"

#include <array>

namespace Engine
{

Clip::Clip(const AssetEntry& entry) : Asset(entry.Name)
{
    const Markup file = Markup::Read(entry);
    AllowAttributes(file, {"duration", "loop"});
    m_duration = ReadDuration(file);
    // Without the attribute the clip plays once. The position in the array is the value: "false"
    // is 0, "true" is 1.
    if (const auto* loop = file.Find("loop"))
        Located(loop->Where, [&] { m_loops = IndexOfName(std::array{"false", "true"}, loop->Value) == 1; });

    for (const Markup& element : file.Children)
    {
        if (element.Tag != "Track")
            throw MarkupError(element.Where, Format("unknown element <{0}>", element.Tag));
        AllowAttributes(element, {"target", "key", "ease"});
        const auto* target = element.Find("target");
        // A track that names no target gets ".", the player's own object.
        m_tracks.push_back({target ? target->Value : ".", Track(element)});
    }
}

}
