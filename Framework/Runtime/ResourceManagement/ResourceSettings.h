/*
 * Composes the asset paths from a few base folders, so that a moved folder is changed in one
 * place.
 */
#pragma once

#include <string>

namespace Framework::Runtime::Setting
{

/// The fixed paths of the asset folder.
struct ResourceSettings
{
    static inline const std::string FrameworkBasePath = "Assets/Framework";
    static inline const std::string GeneratedBasePath = "Assets/Generated";
    static inline const std::string GlobalConfigBundleName = "GlobalConfigs";
    static inline const std::string GameBasePath = "Assets/Game";
    // Initialised in order of definition, so the parts must stand above the paths built from them.
    static inline const std::string GameAssetsPath = GameBasePath + "/GameAssets";
    static inline const std::string GeneratedGlobalConfigsPath = GeneratedBasePath + "/" + GlobalConfigBundleName;
    // Gives Assets/Generated/GlobalConfigs/AssetMappings.txt.
    static inline const std::string AssetMappingsFilename = GeneratedGlobalConfigsPath + "/AssetMappings.txt";
};

}
