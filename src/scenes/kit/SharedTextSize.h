// Labels that stand side by side and should read as a pair, such as the captions of two buttons: each stays
// on one line, and all that are shown take the size at which the longest of them fits its box.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Label;

namespace kit {

class SharedTextSize : public Component {
 public:
  /// The label's size when it joins is the largest that the group may give it.
  void Add(Label& label);

  void OnEnable() override { Fit(); }
  /// Texts change with the language, so the size is found again whenever one does.
  void OnLateFrame() override { Fit(); }

 private:
  struct Member {
    Ref<Label> label;
    float largest = 0;
    std::string fittedText;
    Vec2 fittedBox{0};
    bool wasShown = false;
  };

  void Fit();

  std::vector<Member> members_;
  const void* fittedFamily_ = nullptr;
};

}  // namespace kit
