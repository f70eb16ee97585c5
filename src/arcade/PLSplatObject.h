#pragma once
// A picture flying across the splat game on a wavy path. Each time it enters it takes one of its
// models at random; a hit plays the model's sound.
#include <string>
#include <string_view>
#include <vector>

#include "arcade/KArcShootObject.h"
#include "arcade/KArcShootObjectModel.h"
#include "platform/gui/Image.h"
#include "platform/json/JsonRecord.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Links.h"
#include "platform/scene/Ref.h"

namespace Kibero::Audio {
class KSfxManager;
}

namespace Velgra::Peeklet {

class PLSplatObject : public Kibero::ArcadeShooting::KArcShootObject {
 public:
  // One entry of "data/arcade/splat_objects": the picture, what it is worth and how it moves,
  // and the sound of a hit.
  struct ObjectModel {
    std::string sprite;  // picture resource
    Kibero::ArcadeShooting::KArcShootObjectModel model;
    std::string hitSfx;
    int facing = 1;               // the way the picture looks: 1 right, -1 left
    platform::SpritePtr picture;  // the loaded sprite (not in the file)
  };

  // The larger side of a picture in flight, in UI units.
  static constexpr float MaxPictureSide = 188;
  // magnitude is authored as a step per frame at this rate.
  static constexpr float WaveFrameRate = 60;

  // The models in a data resource with their pictures loaded; empty when it cannot be read.
  static std::vector<ObjectModel> LoadModels(std::string_view resource);

  // Scene data.
  std::vector<ObjectModel> models;

  void InitObject(Kibero::ArcadeShooting::KArcShootObjectContainer& container, platform::Vec2 initPos,
                  int direction) override;
  void SetIsActive(bool active) override;
  const Kibero::ArcadeShooting::KArcShootObjectModel* Model() const override;
  // x moves at moveSpeed; y follows the wave sin(T * frequency) * magnitude per 1/60 s, summed
  // exactly over the frame so every frame rate draws the same path (T: the game's play time).
  void MoveObject(float dt, int direction) override;

  const ObjectModel* CurObject() const;

 private:
  // Shows the model's picture, scaled down to MaxPictureSide.
  void ShowModel(int idx);

  platform::Ref<platform::Image> _img;
  int _curModelIdx = -1;
  platform::Lasting<Kibero::Audio::KSfxManager> _sfx = nullptr;
};

PEEKLET_JSON_RECORD(PLSplatObject::ObjectModel, sprite, model, hitSfx, facing)

}  // namespace Velgra::Peeklet
