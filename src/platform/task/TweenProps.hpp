#pragma once
// Tweenable properties of controls, and blending for the UI value types.
// Each property holds a weak handle: once the control is gone its getter
// answers the default and its setter does nothing, so a tween bound to some
// other owner still never touches a freed control.
//
//   tw->tween_property(alpha_of(panel), 0.0f, 0.25);
//   tw->parallel().tween_property(scale_of(panel), Vec2{1, 1}, 0.4)
//       .from(Vec2{0.7f, 0.7f}).set_trans(Trans::Back).set_ease(Ease::Out);
#include "platform/Control.hpp"
#include "platform/Geometry.hpp"
#include "platform/task/Tween.hpp"

namespace zt::platform {

inline Color tween_lerp(const Color& a, const Color& b, double t) {
  const float f = static_cast<float>(t);
  return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f};
}

namespace detail {
template <class T, class Get, class Set>
Prop<T> control_prop(Control* c, Get get, Set set) {
  NodeRef<Control> ref(c);
  return {[ref, get] { return ref ? get(*ref) : T{}; }, [ref, set](const T& v) {
            if (Control* p = ref.get()) set(*p, v);
          }};
}
}  // namespace detail

// Opacity (the alpha of modulate; the tint's colour stays).
inline Prop<float> alpha_of(Control* c) {
  return detail::control_prop<float>(c, [](Control& k) { return k.modulate().a; },
                                     [](Control& k, float a) { k.set_alpha(a); });
}
inline Prop<Color> modulate_of(Control* c) {
  return detail::control_prop<Color>(c, [](Control& k) { return k.modulate(); },
                                     [](Control& k, const Color& v) { k.set_modulate(v); });
}
inline Prop<Vec2> scale_of(Control* c) {
  return detail::control_prop<Vec2>(c, [](Control& k) { return k.scale(); },
                                    [](Control& k, const Vec2& v) { k.set_scale(v); });
}
inline Prop<float> rotation_of(Control* c) {
  return detail::control_prop<float>(c, [](Control& k) { return k.rotation(); },
                                     [](Control& k, float r) { k.set_rotation(r); });
}
// Its place in the parent, moved through its offsets (its size stays).
inline Prop<Vec2> position_of(Control* c) {
  return detail::control_prop<Vec2>(c, [](Control& k) { return k.position(); },
                                    [](Control& k, const Vec2& v) { k.set_position(v); });
}
// One edge's pixel offset ("the top edge" of a box that hops).
inline Prop<float> offset_of(Control* c, Side side) {
  return detail::control_prop<float>(c, [side](Control& k) { return k.offset(side); },
                                     [side](Control& k, float v) { k.set_offset(side, v); });
}

}  // namespace zt::platform
