// Shows and hides every screen by its number. Numbers without a handler are ignored.
#pragma once

#include <vector>

#include "framework/gui/GUIHandlerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/startup/Singletons.h"

namespace RUverevave::GUI {

class GUIManagerBase : public Internal::SingletonMono<GUIManagerBase> {
 public:
  Ref<Camera> guiCamera;
  /// Position n holds the handler of screen n; those of screens without a number follow.
  std::vector<Ref<GUIHandlerBase>> listHandler;

  void ShowGUI(int index, const GUIParams& parameters = {});
  void HideGUI(int index, const GUIParams& parameters = {});
  /// False while the screen is still moving in.
  bool IsShowed(int index) const;
  bool IsGUI(int index, const GUIBase& view) const;

  template <class T = GUIHandlerBase>
  T* GetHandler(int index) const {
    return index >= 0 && index < std::ssize(listHandler) ? dynamic_cast<T*>(listHandler[index].Get())
                                                         : nullptr;
  }
  /// For the screens that have no number.
  template <class T>
  T* FindHandler() const {
    for (const auto& handler : listHandler) {
      if (T* match = dynamic_cast<T*>(handler.Get())) return match;
    }
    return nullptr;
  }
  /// Null before the screen's first show.
  template <class T>
  T* GetGUI(int index) const {
    const GUIHandlerBase* handler = GetHandler(index);
    return handler ? handler->GetGUI<T>() : nullptr;
  }

  /// Whether the back key belongs to that screen.
  bool IsGUIOnTop(std::string_view guiName) const;
  /// True for only the first caller of a frame, so that one press closes one screen.
  bool TakeBackKey();

 private:
  std::int64_t backKeyFrame_ = -1;
};

}  // namespace RUverevave::GUI

class GUIManager : public RUverevave::GUI::GUIManagerBase {
 public:
  static GUIManager* instance() { return static_cast<GUIManager*>(GUIManagerBase::instance()); }

  bool loadAll = false, unloadAll = false;

  void OnStart() override;
};
