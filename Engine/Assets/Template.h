#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine
{

/// An object template: a dormant tree, built once from a layout file and cloned for every use.
class Template : public Asset
{
public:
    static constexpr std::string_view Kind = "template";

    explicit Template(const AssetEntry& entry);

    /// To look at and to clone, never to change.
    SceneObject& Prototype() const { return *m_prototype; }

    SceneObject& Instantiate(const Ref<SceneObject>& parent, Keep keep = Keep::LocalPlace) const
    {
        return m_prototype->Clone(parent, keep);
    }

private:
    Ref<SceneObject> m_prototype;
};

}
