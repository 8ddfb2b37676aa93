#pragma once

namespace Engine
{
}

/// The framework is written in the engine's words.
namespace Framework::Runtime
{
using namespace Engine;
}
