#pragma once
// Image: a coloured rectangle, optionally showing a sprite (a PNG), and optionally filled only
// in part (horizontally, vertically or radially, from 0 to 1). Panels are images too. Corners
// may be rounded (anti-aliased edges), and a soft drop shadow may sit under it.
#include <memory>
#include <string>

#include "platform/ui/graphic.h"

namespace engine {

class Texture;

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
 public:
  ImageType imageType = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1.0f;
  int fillOrigin = 0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: from the top
  bool fillClockwise = true;
  float cornerRadius = 0.0f;          // canvas units; 0: sharp corners, half the short side: a pill or circle
  Color shadowColor{0, 0, 0, 0};      // transparent: no shadow
  Vector2 shadowOffset{0.0f, -6.0f};  // canvas units
  float shadowSoftness = 10.0f;       // canvas units over which the shadow fades out

  std::shared_ptr<Texture> sprite;
  // Loads a sprite from a PNG under the asset directory; throws DataError naming the file.
  void setSpritePath(const std::string& relativePath);
  const std::string& spritePath() const { return spritePath_; }

  void draw(UiDrawList& list, const Rect& pixels, float scale) const override;
  void copyStateFrom(const Component& original) override;
  static void Register(TypeBuilder<Image>& t);

 private:
  std::string spritePath_;
};

}  // namespace engine
