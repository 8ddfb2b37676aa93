/*
 * Builds a rig from its markup in two stages. Merge, run by the constructor, follows the chain of
 * bases down to the last and lays each file's elements over what its base left, still as markup.
 * Fill then turns the merged lists into bones, slots and animations. Names become indices only in
 * this second stage, so a base's animation finds its bones even where a later file has inserted
 * others among them.
 */
#include "Engine/Animation/RigReader.h"

#include "Engine/Assets/AssetSystem.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Fields.h"

#include <algorithm>
#include <array>

namespace Engine
{
namespace
{

auto FindNamed(auto& elements, const std::string& name)
{
    return std::ranges::find_if(elements, [&](const Markup& element) { return element.Require("name") == name; });
}

// The answer serves as an index into the rig's own lists too, because Fill adds parts in the order
// of the markup lists.
size_t IndexOfNamed(const std::vector<Markup>& elements, const std::string& name)
{
    const auto found = FindNamed(elements, name);
    if (found == elements.end())
        throw Error(Format("there is no \"{0}\"", name));
    return static_cast<size_t>(found - elements.begin());
}

// A part whose name is known keeps its place and changes only in the attributes given: with just a
// new "rot", it keeps its base's "pos". A new part goes to the end, or in front of the one that
// "before" names: D before B turns A, B, C into A, D, B, C.
void AddOrChange(std::vector<Markup>& parts, Markup part)
{
    // Taken off first, as it is an instruction for merging and not an attribute that ReadPart or
    // ReadSlot would accept.
    const std::string before = part.Take("before");
    if (const auto known = FindNamed(parts, part.Require("name")); known != parts.end())
        std::ranges::for_each(part.Attributes, std::bind_front(&Markup::Set, &*known));
    else if (before.empty())
        parts.push_back(std::move(part));
    else
        parts.insert(parts.begin() + static_cast<ptrdiff_t>(IndexOfNamed(parts, before)), std::move(part));
}

/// A failure is laid at the line of the attribute, which may come from a base.
void IfGiven(const Markup& element, std::string_view name, const std::function<void(const std::string&)>& read)
{
    // An empty value counts as not given. A file can thus undo what its base set: an empty
    // "parent" makes the bone a root again.
    if (const auto* attribute = element.Find(name); attribute && !attribute->Value.empty())
        Located(attribute->Where, [&] { read(attribute->Value); });
}

}

void RigReader::Merge(const AssetEntry& entry)
{
    // A file has at most one base, so a name can turn up twice only in a circle: if a rests on b
    // and b on a, the third call finds a.
    if (std::ranges::count(m_files, entry.Name) > 0)
        throw Error(Format("\"{0}\" is its own base", entry.Name));
    m_files.push_back(entry.Name);

    const Markup file = Markup::Read(entry);
    AllowAttributes(file, {"base"});
    // The base is merged before this file's own elements, so that these find its parts and can
    // change them.
    IfGiven(file, "base", [this](const std::string& name) {
        const AssetEntry* base = AssetSystem::Get().FindByName(name);
        if (!base || base->Kind != Rig::Kind)
            throw Error(Format("no rig \"{0}\"", name));
        Merge(*base);
    });

    for (const Markup& element : file.Children)
    {
        // Bones and slots are merged attribute by attribute, but an animation of a known name is
        // replaced whole and keeps its place in the list, so none of the base's tracks or events
        // remain in it.
        Located(element.Where, [&] {
            if (element.Tag == "Bone" || element.Tag == "Slot")
                AddOrChange(element.Tag == "Bone" ? m_bones : m_slots, element);
            else if (element.Tag != "Animation")
                throw Error(Format("unknown element <{0}>", element.Tag));
            else if (const auto known = FindNamed(m_animations, element.Require("name")); known != m_animations.end())
                *known = element;
            else
                m_animations.push_back(element);
        });
    }
}

void RigReader::Fill(Rig& rig) const
{
    for (const Markup& element : m_bones)
    {
        AllowAttributes(element, {"name", "parent", "pos", "rot", "scale"});
        const Rig::Part bone = ReadPart(element, "parent");
        // Bone 2 may hang on bone 0 or 1, but not on itself or a later one, because Rig::Pose
        // places bones in a single pass. A root has an empty Parent, which compares as false here,
        // so the attribute is there whenever this throws.
        if (bone.Parent >= rig.m_bones.size())
            throw MarkupError(element.Find("parent")->Where, "a parent must stand before its children");
        rig.m_bones.push_back(bone);
    }
    // Slots need no such check: Pose places them after all the bones.
    for (const Markup& element : m_slots)
        rig.m_slots.push_back(ReadSlot(element));
    for (const Markup& element : m_animations)
        rig.m_animations.push_back(ReadAnimation(element));
}

Rig::Part RigReader::ReadPart(const Markup& element, std::string_view parentAttribute) const
{
    Rig::Part part;
    IfGiven(element, parentAttribute, [&](const auto& text) { part.Parent = IndexOfNamed(m_bones, text); });
    IfGiven(element, "pos", [&](const auto& text) { part.Position = ParseVec2(text); });
    IfGiven(element, "rot", [&](const auto& text) { part.Rotation = ParseFloat(text); });
    IfGiven(element, "scale", [&](const auto& text) { part.Scale = ParseVec2(text); });
    return part;
}

Rig::Slot RigReader::ReadSlot(const Markup& element) const
{
    AllowAttributes(element, {"name", "bone", "pos", "rot", "scale", "sprite", "color", "alpha", "blend"});
    constexpr std::array Blends{"normal", "add"};
    Rig::Slot slot{ReadPart(element, "bone")};
    IfGiven(element, "sprite", [&](const auto& text) { slot.Picture = AssetSystem::Get().Load<Sprite>(text); });
    IfGiven(element, "color", [&](const auto& text) { slot.Tint = Color::Parse(text); });
    // Must follow the colour, which sets the whole tint and would overwrite the alpha.
    IfGiven(element, "alpha", [&](const auto& text) { slot.Tint.A = ParseFloat(text); });
    IfGiven(element, "blend", [&](const auto& text) { slot.Additive = IndexOfName(Blends, text) == 1; });
    return slot;
}

RigAnimation RigReader::ReadAnimation(const Markup& element) const
{
    AllowAttributes(element, {"name", "duration"});
    RigAnimation animation{.Name = element.Require("name"), .Duration = ReadDuration(element)};
    for (const Markup& child : element.Children)
    {
        Located(child.Where, [&] {
            // A track is done here; what follows is for events only.
            if (IndexOfName(std::array{"Track", "Event"}, child.Tag) == 0)
                return animation.Tracks.push_back(ReadTrack(child));
            const double time = ParseDouble(child.Require("time"));
            // Both ends are allowed. An event right at the duration is still called before the
            // completion.
            if (time < 0 || time > animation.Duration)
                throw Error("the event lies outside its animation");
            // Keeps the events sorted, which RigGraphic::Advance relies on. Those with equal times
            // stay in the file's order: 0.5, 0.2, 0.5 becomes 0.2, then the first 0.5, then the
            // second.
            const auto place = std::ranges::upper_bound(animation.Events, time, {}, &RigAnimation::Event::Time);
            animation.Events.insert(place, {child.Require("name"), time});
        });
    }
    return animation;
}

RigAnimation::BoundTrack RigReader::ReadTrack(const Markup& element) const
{
    Track track(element);
    // The key settles which list the target is looked up in and which attribute may name it;
    // Rig::Pose makes the same split.
    const bool ofSlot = track.Key() == TrackKey::Alpha || track.Key() == TrackKey::Color;
    const std::string_view target = ofSlot ? "slot" : "bone";
    AllowAttributes(element, {target, "key", "ease"});
    return {IndexOfNamed(ofSlot ? m_slots : m_bones, element.Require(target)), std::move(track)};
}

}
