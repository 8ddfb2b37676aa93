/*
 * Builds the prototype during construction, so later uses only clone it.
 */
#include "Engine/Assets/Template.h"

#include "Engine/Layouts/LayoutReader.h"

namespace Engine
{

Template::Template(const AssetEntry& entry) : Asset(entry.Name), m_prototype(ReadLayout(entry)) {}

}
