/*
 * Reads the whole file at construction; the reference it hands out lives only as long as the
 * asset.
 */
#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Files.h"

namespace Engine
{

class TextAsset : public Asset
{
public:
    static constexpr std::string_view Kind = "text";

    explicit TextAsset(const AssetEntry& entry) : Asset(entry.Name), m_text(Files::Read(entry.Path)) {}

    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};

}
