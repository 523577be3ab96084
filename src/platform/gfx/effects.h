#pragma once
// One-shot effects drawn above everything: a spark (short rays that fly out
// and fade) and a ring (a circle that widens and fades), in three sizes.

#include <vector>

#include "platform/gfx/canvas.h"

enum class EffectKind { spark, ring };
enum class EffectSize { small, medium, large };

class Effects {
 public:
  void spawn(EffectKind kind, double x, double y, EffectSize size, Color c);
  void step();
  void draw(Canvas& canvas) const;
  void clear() { live_.clear(); }
  size_t count() const { return live_.size(); }

 private:
  struct Live {
    EffectKind kind;
    double x, y;
    EffectSize size;
    Color color;
    int age = 0;
    int life = 0;
  };
  std::vector<Live> live_;
};
