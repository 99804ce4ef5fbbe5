/*
 * Steers one character towards the segment it is handed and shifts its chances of each grade while
 * the run goes on. A new segment draws a grade by weight, and the grade becomes a sideways offset
 * that is held until the next segment comes. The weights grow by the schedule rows loaded in
 * OnStart, which are measured against currentGameTime, so that clock has to be kept up to date for
 * the schedule to advance.
 */
#include "gameplay/play/CharacterAutoMove.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextBlock.h"
#include "framework/config/ConfigManagerBase.h"
#include "framework/utils/StringExtension.h"
#include "gameplay/play/Ball.h"
#include "gameplay/play/Character.h"
#include "gameplay/play/GamePlayConstant.h"

namespace {

constexpr float kBlendPerFrame = 0.1f;
constexpr float kWindowSlack = 0.1f;
constexpr float kDebugFontSize = 60;

// World units added to the segment's x, where 0 is its middle. ItsOK takes the default of 0.4, as
// would a grade added later.
float AimOffset(ScoreType grade) {
  switch (grade) {
    case ScoreType::Perfect: return 0;
    case ScoreType::Amazing: return 0.2f;
    case ScoreType::OhNO: return 1;
    default: return 0.4f;
  }
}

// The comparisons are strict, so a tie satisfies only Update_Equal. Any other text, the empty one
// included, holds regardless of the scores.
bool Holds(const std::string& condition, int ownScore, int opponentScore) {
  if (condition == "Update_Lower") return ownScore < opponentScore;
  if (condition == "Update_Higher") return ownScore > opponentScore;
  if (condition == "Update_Equal") return ownScore == opponentScore;
  return true;
}

}  // namespace

std::string CharacterAutoMove::AutoMoveParams::ToString() const {
  return fmt::format("perfectRate : {} \n amazingRate {} \n itsOKRate {} \n ohNoRate {}", perfectRate,
                     amazingRate, itsOKRate, ohNoRate);
}

void CharacterAutoMove::OnStart() {
  // Without the table there are no rows, and the weights stay as they were set.
  if (const auto table = RUverevave::Config::ConfigManagerBase::instance()->GetConfig<AIParamCollection>()) {
    for (const auto& row : *table) autoMoveUpdateDatas.push_back({*row});
  }
  Renderer::Current().onDeveloperOverlay.Connect(*this, &CharacterAutoMove::DrawDebug);
}

ScoreType CharacterAutoMove::GetScoreTypeBaseOnProbability() const {
  const AutoMoveParams& weights = autoMoveParams;
  // With weights 50, 30, 15 and 5 the draw lies between 0 and 100. A draw of 70 exceeds 50 and
  // leaves 20, which is within 30, so the grade is Amazing. The weights need not add up to 100.
  float draw = Random::Float(0, weights.GetTotalWeight());
  for (const auto& [grade, rate] :
       {std::pair{ScoreType::Perfect, weights.perfectRate},
        std::pair{ScoreType::Amazing, weights.amazingRate}, std::pair{ScoreType::ItsOK, weights.itsOKRate},
        std::pair{ScoreType::OhNO, weights.ohNoRate}}) {
    if (draw <= rate) return grade;
    draw -= rate;
  }
  // Catches a remainder that rounding leaves just above the last rate.
  return ScoreType::ItsOK;
}

void CharacterAutoMove::AutoPlay(Ball* nextBall) {
  Character& character = *targetedCharacter;
  if (!nextBall || character.isDead) return;
  // One draw for each segment: a new draw in every call would make the aim jump about while the
  // segment falls.
  if (targetedBall != nextBall) {
    savedTargetedPos = AimOffset(GetScoreTypeBaseOnProbability());
    targetedBall = nextBall;
  }

  const Vec3 place = character.Object().Position();
  // Height and depth come from the object that holds this component. Only x follows the segment.
  Vec3 target = Object().Position();
  target.x = nextBall->Object().Position().x + savedTargetedPos;
  // Near the target the character keeps its facing, so small corrections do not flip it back and
  // forth.
  if (const float way = target.x - place.x; std::abs(way) > GamePlayConstant::Instance()->MIN_DETECT_ROTATE) {
    way > 0 ? character.RotateLeft() : character.RotateRight();
  }
  // Each call covers a tenth of what is left: a way of 1 is at 0.1, then 0.19, then 0.271.
  character.Object().SetPosition(Lerp(place, target, kBlendPerFrame));
}

void CharacterAutoMove::UpdateAutoMoveParams(Character& opponent) {
  for (AutoMoveUpdateData& entry : autoMoveUpdateDatas) UpdateAutoMoveParams(entry, opponent);
}

void CharacterAutoMove::UpdateAutoMoveParams(AutoMoveUpdateData& entry, Character& opponent) {
  // Set before the early returns, so the debug text has its opponent even while no row is due.
  opponentCharacter = opponent;
  const AIParamData& row = entry.aiParam;
  const auto start = float(row.StartUpdateTime), end = float(row.EndUpdateTime);
  if (currentGameTime < start - kWindowSlack || currentGameTime > end + kWindowSlack) return;
  // With a start of 10 and an interval of 5 the row comes up at 10, 15 and 20. A call takes one
  // turn at most, so turns missed in a gap are caught up one per call.
  if (currentGameTime < row.UpdateInterval * float(entry.lastUpdateIndex) + start) return;
  // The turn is used up before the condition is tested. One that fails is not tried again until
  // the next interval.
  ++entry.lastUpdateIndex;
  entry.lastUpdateTime = currentGameTime;
  if (!Holds(row.Condition, targetedCharacter->GetScore(), opponent.GetScore())) return;

  autoMoveParams.perfectRate += row.PerfectRate;
  autoMoveParams.amazingRate += row.AmazingRate;
  autoMoveParams.itsOKRate += row.ItsOKRate;
  autoMoveParams.ohNoRate += row.OhNoRate;
  autoMoveParams.reactionRange += row.ReactionRange;
  autoMoveParams.reactionTime += row.ReactionTime;
}

std::string CharacterAutoMove::DebugText() const {
  if (!showDebug || !opponentCharacter) return {};
  // Opponent's share, own share and current weight, each rounded to a whole number.
  const auto line = [this](ScoreType grade, float weight) {
    return fmt::format("{:02} / {:02} / {:02}", std::lround(opponentCharacter->GetScoreTypePercentage(grade)),
                       std::lround(targetedCharacter->GetScoreTypePercentage(grade)), std::lround(weight));
  };
  return fmt::format("{} \n{} \n{}", line(ScoreType::Perfect, autoMoveParams.perfectRate),
                     line(ScoreType::Amazing, autoMoveParams.amazingRate),
                     line(ScoreType::ItsOK, autoMoveParams.itsOKRate));
}

void CharacterAutoMove::DrawDebug(Painter& painter) const {
  const std::string text = DebugText();
  if (text.empty()) return;
  TextBlock block(
      StringExtension::ToColor(text, colors::kRed),
      {.size = kDebugFontSize, .horizontal = HorizontalAlign::Left, .vertical = VerticalAlign::Top});
  block.Draw(painter, Mat4(1), Device::Current().SafeArea(), colors::kWhite);
}

REGISTER_COMPONENT(CharacterAutoMove);
