#include "Engine/Assets/Template.h"

namespace Engine
{

// TODO(LayoutReader): build the prototype from entry.Path
Template::Template(const AssetEntry& entry) : Asset(entry.Name), m_prototype(New<SceneObject>(entry.Name)) {}

}
