// All scene objects, the life cycle of their components, and the loading of scenes and templates by name.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Service.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/StepList.h"

class Scene : public Service<Scene> {
 public:
  using Builder = std::function<void(Scene&)>;

  Scene();
  ~Scene();

  /// A new object at the root.
  SceneObject& AddObject(std::string name);
  const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return top_.Children(); }
  std::size_t ObjectCount() const;

  // Searches see only active objects.
  SceneObject* Find(std::string_view name) const;
  std::vector<SceneObject*> FindWithTag(std::string_view tag) const;
  template <class T>
  T* FindFirst() const {
    return top_.GetInChildren<T>();
  }
  template <class T>
  std::vector<T*> FindAll() const {
    return top_.GetAllInChildren<T>();
  }

  void RegisterScene(std::string name, Builder builder);
  bool HasScene(std::string_view name) const { return builders_.contains(name); }
  /// At the end of the frame, replaces every root object that is not kept across scenes.
  void Load(std::string name);
  /// The same at once, from outside a frame.
  void LoadNow(const std::string& name);
  /// Adds the builder's objects; their components are created when all of them are there.
  void Build(const Builder& builder);
  const std::string& Name() const { return name_; }
  /// Raised after a scene's components are created and before they start.
  Event<const std::string&> onLoaded;

  /// Templates that game code asks for by a resource path.
  void RegisterTemplate(std::string path, Template recipe);
  const Template* FindTemplate(std::string_view path) const;

  // The engine's calls.
  void RunStarts();
  void RunFrameSteps() { frameSteps_.Run(); }
  void RunLateSteps() { lateSteps_.Run(); }
  /// The components that the last frame's and late steps looked at.
  std::size_t StepLooks() const { return frameSteps_.Looks() + lateSteps_.Looks(); }
  /// The entries of both step lists that the last frame read.
  std::size_t StepsWalked() const { return frameSteps_.Walked() + lateSteps_.Walked(); }
  void EndFrame();
  void NotifyPause(bool paused);
  void NotifyFocus(bool focused);
  void NotifyQuit();
  void DestroyAll();

 private:
  friend class Component;
  friend class SceneObject;

  void DestroyDoomed();
  void ForEachLive(const std::function<void(Component&)>& action);

  SceneObject top_;
  std::string name_;
  std::optional<std::string> nextScene_;
  bool building_ = false;
  std::map<std::string, Builder, std::less<>> builders_;
  std::map<std::string, Template, std::less<>> templates_;

  std::vector<Ref<Component>> starting_;
  StepList frameSteps_{&Component::OnFrame, &Component::frameSlot_};
  StepList lateSteps_{&Component::OnLateFrame, &Component::lateSlot_};

  std::vector<Ref<SceneObject>> doomedObjects_;
  std::vector<Ref<Component>> doomedComponents_;
  std::vector<std::unique_ptr<SceneObject>> buriedObjects_;
  std::vector<std::unique_ptr<Component>> buriedComponents_;
  /// A component that takes steps ended since the lists were last swept.
  bool stepsEnded_ = false;
};
