#pragma once

#include "Engine/Core/Files.h"
#include "Engine/Layouts/LayoutReader.h"
#include "Framework/Runtime/ResourceManagement/AssetPreloadManager.h"
#include "Framework/Runtime/UI/UIView.h"
#include "Tests/Support/TouchTest.h"

namespace Tests
{

using namespace Framework::Runtime;

/// A test of controls from the game's kit, with its real assets.
class KitTest : public TouchTest
{
protected:
    KitTest()
    {
        Await(Assets().Startup());
        Await(Preloaded().Startup());
    }

    /// Puts a view of class T on the screen, without the view manager.
    template <class T = UIView>
    T& Build(const std::string& content)
    {
        const std::string path = Folder.Path() + "/Screen.xml";
        Files::WriteAtomically(path, "<Node anchor=\"fill\">" + content + "</Node>");
        SceneObject& root = ReadLayout({.Name = "Screen", .Address = "Screen.xml", .Path = path});
        root.SetParent(Scene::Get().Root());
        T& view = root.AddComponent<T>();
        Step();
        return view;
    }

    void Hold(const SceneObject& control, double seconds)
    {
        PressAt(control.ScreenRect().Center());
        Run(seconds);
        Release();
    }
};

}
