#pragma once

#include "Engine/Animation/Rig.h"

namespace Engine
{

/// Reads a rig's file on top of its bases'. Every mistake is a MarkupError.
class RigReader
{
public:
    explicit RigReader(const AssetEntry& entry) { Merge(entry); }

    void Fill(Rig& rig) const;

private:
    void Merge(const AssetEntry& entry);

    Rig::Part ReadPart(const Markup& element, std::string_view parentAttribute) const;
    Rig::Slot ReadSlot(const Markup& element) const;
    RigAnimation ReadAnimation(const Markup& element) const;
    RigAnimation::BoundTrack ReadTrack(const Markup& element) const;

    std::vector<std::string> m_files;
    std::vector<Markup> m_bones, m_slots, m_animations;
};

}
