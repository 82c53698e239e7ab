#pragma once
// The comic stage's backdrop drawn as one picture: either the scene
// picture, covering the stage with its aspect kept, or the layered sky,
// clouds, hills and ground (each tinted, or a flat fill where its picture
// is missing), with the warm wash over either. Nothing on it moves from
// frame to frame, so it is composed once into a picture of the stage's size
// and drawn as a single plain copy, composed again only when the stage's
// size or what it shows changes. A scene picture still fading in is drawn
// the ordinary way until it stands.
#include <SDL.h>

#include <string>

#include "platform/Control.hpp"

namespace zt::ui {

class BackdropPlate : public platform::Control {
public:
  struct Layer {
    std::string path;  // empty: the flat fill
    platform::Color tint;
    platform::Color fill;
  };

  explicit BackdropPlate(std::string name = "Backdrop");
  ~BackdropPlate() override;
  const char* type_name() const override { return "BackdropPlate"; }

  void set_layers(const Layer (&layers)[4]);
  void set_wash(platform::Color c);
  // Shows the scene picture at `alpha` in place of the layered backdrop
  // (an empty path: the layered backdrop).
  void set_scene(std::string path, float alpha);
  void set_scene_alpha(float alpha) { scene_alpha_ = alpha; }
  float scene_alpha() const { return scene_alpha_; }
  bool scene_shown() const { return !scene_.empty(); }
  const std::string& scene_path() const { return scene_; }
  // How often the composed picture was made (checks).
  int compositions() const { return compositions_; }

  void draw(platform::Canvas& canvas) override;

private:
  // Draws the backdrop's parts straight onto `canvas`, the scene at `alpha`.
  void draw_parts(platform::Canvas& canvas, float alpha);
  void draw_covered(platform::Canvas& canvas, const std::string& path, platform::Color tint);
  void release();

  Layer layers_[4];
  platform::Color wash_{0, 0, 0, 0};
  std::string scene_;
  float scene_alpha_ = 1;
  SDL_Texture* plate_ = nullptr;
  SDL_Renderer* plate_renderer_ = nullptr;
  std::string plate_key_;
  int compositions_ = 0;
};

}  // namespace zt::ui
