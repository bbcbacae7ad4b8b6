// The body modeller: the class's profile stretched over the vehicle's size.
#include <algorithm>
#include <vector>

#include "content/model/MeshKit.h"
#include "content/model/VehicleModeller.h"
#include "content/model/VehicleParts.h"

namespace content {

namespace {

using tr::Vec3;
using P = VehiclePart;

// Shapes one body in the vehicle's own space: x across, y up, z along with the nose at plus z,
// centred on x and z. The constructor fixes the extents, and the drawing methods turn the
// profile's shares into coordinates through Z and Y.
class BodyModel {
 public:
  // With a body 1.8 wide, a track of 1.5 and wheels 0.2 wide, the smaller of 1.8 and 1.64 is
  // taken, so halfWidth_ is 0.82.
  BodyModel(const VehicleMeshes& meshes, const VehicleDesign& design)
      : profile_(ProfileOf(design.shape)), look_(design.look), body_(*meshes.body), lamps_(*meshes.lamps) {
    // The body stands a little inside the tyres, so the wheels show against their wells.
    halfWidth_ = std::min(look_.bodySize.x, look_.trackWidth + look_.wheelWidth - 0.06f) * 0.5f;
    height_ = look_.bodySize.y + look_.cabinSize.y;
    length_ = look_.bodySize.z;
    bottom_ = look_.axleHeight + look_.bodyLift;
  }

  // Each step selects its own swatch through Kit, so none relies on paint left by another. Both
  // meshes are finished only after the last step, as either may still be added to until then.
  void Build() {
    LowerBody();
    Cabin();
    Trim();
    Lamps();
    Cargo();
    RoofKit();
    body_.Finish();
    lamps_.Finish();
  }

 private:
  // A share of 0 is the tail and 1 the nose: on a body 4 long, 0.25 gives -2 + 1 = -1.
  float Z(float along) const { return -length_ * 0.5f + along * length_; }
  // Here 0 is the underside and 1 the top of the roof, since height_ covers body and cabin
  // together.
  float Y(float share) const { return bottom_ + share * height_; }
  // The kit the part is drawn in, painted with the part's swatch from here on.
  MeshKit& Kit(P part) {
    // IsLamp chooses the mesh here and the palette inside VehicleSwatch, so a swatch is always
    // used with the mesh that carries its palette.
    MeshKit& kit = IsLamp(part) ? lamps_ : body_;
    kit.Paint(VehicleSwatch(part));
    return kit;
  }

  // A six-sided section: narrower at the sill and the shoulder than at the waist.
  void Section(std::vector<Vec3>& out, float z, float yb, float yt) const {
    float w = halfWidth_, waist = yb + (yt - yb) * 0.3f;
    // The six points go up one side and down the other in a fixed order, which Loft needs to join
    // neighbouring sections.
    out = {{-w * 0.94f, yb, z}, {-w, waist, z}, {-w * 0.95f, yt, z},
           {w * 0.95f, yt, z},  {w, waist, z},  {w * 0.94f, yb, z}};
  }

  void LowerBody() {
    std::vector<std::vector<Vec3>> sections(profile_.body.size());
    for (size_t i = 0; i < sections.size(); ++i) {
      const BodyStation& s = profile_.body[i];
      bool end = i == 0 || i + 1 == sections.size();
      // The first and last sections lift their underside by 15% of their height, so the ends tuck
      // up: from 0.3 to 0.9 the sill sits at 0.39.
      float yt = Y(s.top), yb = end ? bottom_ + (yt - bottom_) * 0.15f : bottom_;
      Section(sections[i], Z(s.along), yb, yt);
    }
    // The spans point into the sections, so those must be filled first and left alone until the
    // loft is drawn.
    std::vector<std::span<const Vec3>> outlines(sections.begin(), sections.end());
    Kit(P::Paint).Loft(outlines);
  }

  // Corners of a slab leaning between a foot and a top rectangle.
  static BlockCorners Leaning(float yb, float zb0, float zb1, float wb, float yt, float zt0, float zt1, float wt) {
    return {Vec3{-wb, yb, zb0}, {wb, yb, zb0}, {wb, yb, zb1}, {-wb, yb, zb1},
            {-wt, yt, zt0},     {wt, yt, zt0}, {wt, yt, zt1}, {-wt, yt, zt1}};
  }

  void Cabin() {
    // The roof slab is 5% of the height within limits: 1.4 gives 0.07, while 2.8 would give 0.14
    // and is held at 0.1.
    float roof = std::clamp(height_ * 0.05f, 0.05f, 0.1f);
    float yb = Y(profile_.belt) - 0.02f, yt = Y(1) - roof;
    float wb = halfWidth_ * 0.93f, wt = halfWidth_ * profile_.roofWidth;
    float zb0 = Z(profile_.glassRear), zb1 = Z(profile_.glassFront);
    float zt0 = Z(profile_.roofRear), zt1 = Z(profile_.roofFront);
    Kit(P::Glass).Block(Leaning(yb, zb0, zb1, wb, yt, zt0, zt1, wt));
    Kit(P::Paint).Block(Leaning(yt, zt0 - 0.03f, zt1 + 0.03f, wt + 0.02f, Y(1), zt0, zt1, wt));
    for (int i = 1; i <= profile_.pillars; ++i) {
      // Pillars split the glass evenly and leave out its ends: two of them stand at 1/3 and 2/3.
      // Foot and top are interpolated separately, so each pillar follows the lean of the glass.
      float s = static_cast<float>(i) / static_cast<float>(profile_.pillars + 1);
      float zb = zb0 + (zb1 - zb0) * s, zt = zt0 + (zt1 - zt0) * s;
      // One block runs through the whole cabin and sticks out 0.015 past the glass, so it shows as
      // a pillar on both sides.
      Kit(P::Paint).Block(Leaning(yb, zb - 0.06f, zb + 0.06f, wb + 0.015f, yt, zt - 0.06f, zt + 0.06f, wt + 0.015f));
    }
  }

  void Trim() {
    float w = halfWidth_ + 0.03f, top = bottom_ + 0.04f + height_ * 0.13f;
    for (float end : {-1.0f, 1.0f}) {
      float z = end * length_ * 0.5f;
      // Multiplying by end makes each bumper reach 0.16 into the body and 0.05 out of it. At the
      // rear the two z values come in reverse order, which Block accepts because Face settles the
      // normals.
      Kit(P::Trim).Block(Leaning(bottom_ + 0.03f, z - end * 0.16f, z + end * 0.05f, w, top, z - end * 0.16f, z + end * 0.05f, w));
    }
    float noseTop = Y(profile_.body.back().top), z = length_ * 0.5f;
    // The grille needs more than 0.12 between bumper and nose top. With the bumper top at 0.5 and
    // the nose at 0.65 it ends at 0.61, the lower of 0.62 and 0.61.
    if (noseTop - top > 0.12f) {
      float gw = halfWidth_ * 0.36f, gt = std::min(top + 0.12f, noseTop - 0.04f);
      Kit(P::Trim).Block(Leaning(top, z - 0.05f, z + 0.012f, gw, gt, z - 0.05f, z + 0.012f, gw));
    }
    float r = look_.wheelRadius * 1.22f;
    for (float side : {-1.0f, 1.0f}) {
      for (float axle : {-1.0f, 1.0f}) {
        // The dark fan stands 0.004 outside the body's widest line, so the paint does not cover
        // it.
        Vec3 centre{side * (halfWidth_ + 0.004f), look_.axleHeight, axle * look_.wheelBase * 0.5f};
        Kit(P::Trim).Arc(centre, {side, 0, 0}, r, -105, 105, 10, bottom_ + 0.005f);
      }
    }
  }

  void LampPair(P part, float z, float depth, float topShare) {
    // The lamp's top edge ends up 0.4 of its height below the given level, as its centre is 0.9
    // down and half of it reaches back up.
    float h = std::clamp(height_ * 0.07f, 0.08f, 0.14f), yc = Y(topShare) - h * 0.9f;
    // Each lamp spans 0.46 to 0.86 of the half width, which keeps it clear of the grille's 0.36.
    float w = halfWidth_ * 0.2f, x = halfWidth_ * 0.66f;
    for (float side : {-1.0f, 1.0f}) {
      float x0 = side * x - w, x1 = side * x + w, z0 = z - depth, z1 = z + depth;
      Kit(part).Block({Vec3{x0, yc - h * 0.5f, z0}, {x1, yc - h * 0.5f, z0}, {x1, yc - h * 0.5f, z1},
                       {x0, yc - h * 0.5f, z1}, {x0, yc + h * 0.5f, z0}, {x1, yc + h * 0.5f, z0},
                       {x1, yc + h * 0.5f, z1}, {x0, yc + h * 0.5f, z1}});
    }
  }

  void Lamps() {
    LampPair(P::HeadLamp, length_ * 0.5f, 0.03f, profile_.body.back().top);
    LampPair(P::TailLamp, -length_ * 0.5f, 0.03f, profile_.body.front().top);
  }

  void Cargo() {
    // The deck is the top of the third body station, read before the switch, so every profile
    // needs at least three stations, even one without cargo.
    float z0 = Z(profile_.cargoFrom), z1 = Z(profile_.cargoTo), deck = Y(profile_.body[2].top);
    switch (profile_.cargo) {
      case CargoKind::None: return;
      case CargoKind::Bed: {
        float w = halfWidth_ * 0.95f, wall = height_ * 0.12f, t = 0.06f;
        Kit(P::Trim).Block(Leaning(deck, z0, z1, w - t, deck + 0.01f, z0, z1, w - t));
        for (float side : {-1.0f, 1.0f}) {
          float x0 = side * (w - t), x1 = side * w;
          Kit(P::Paint).Block({Vec3{x0, deck, z0}, {x1, deck, z0}, {x1, deck, z1}, {x0, deck, z1},
                               {x0, deck + wall, z0}, {x1, deck + wall, z0}, {x1, deck + wall, z1},
                               {x0, deck + wall, z1}});
        }
        Kit(P::Paint).Block(Leaning(deck, z0, z0 + t, w, deck + wall, z0, z0 + t, w));
        return;
      }
      case CargoKind::Box:
        Kit(P::Cargo).Block(Leaning(deck, z0, z1, halfWidth_, Y(1), z0, z1, halfWidth_));
        return;
      case CargoKind::Tank: {
        // The tank touches the deck and stays under the roof line: with half width 1.2, deck 1 and
        // roof 3.2 the radius is 1.1.
        float radius = std::min(halfWidth_, (Y(1) - deck) * 0.5f);
        Kit(P::Cargo).Cylinder({0, deck + radius, z0}, {0, deck + radius, z1}, radius, 14);
        Kit(P::Trim).Block(Leaning(deck - 0.02f, z0, z1, halfWidth_ * 0.5f, deck + radius * 0.4f, z0, z1,
                                   halfWidth_ * 0.5f));
        return;
      }
    }
  }

  void RoofKit() {
    float top = Y(1), zm = (Z(profile_.roofRear) + Z(profile_.roofFront)) * 0.5f;
    switch (profile_.roofKit) {
      case RoofKit::None: return;
      case RoofKit::TaxiSign:
        Kit(P::Amber).Box({0, top, zm}, {0.6f, 0.16f, 0.24f});
        return;
      case RoofKit::LightBar:
        Kit(P::Trim).Box({0, top, zm}, {1.1f, 0.05f, 0.22f});
        Kit(P::Red).Box({-0.3f, top + 0.05f, zm}, {0.42f, 0.1f, 0.18f});
        Kit(P::Blue).Box({0.3f, top + 0.05f, zm}, {0.42f, 0.1f, 0.18f});
        return;
      case RoofKit::Spoiler: {
        float deck = Y(profile_.body[1].top), z = Z(0.05f), w = halfWidth_ * 0.95f;
        Kit(P::Trim).Block(Leaning(deck + 0.16f, z - 0.12f, z + 0.08f, w, deck + 0.2f, z - 0.12f, z + 0.1f, w));
        // The posts run from 0.01 below the deck to 0.17 above it, ending inside the wing, which
        // starts at 0.16.
        for (float side : {-0.6f, 0.6f}) Kit(P::Trim).Box({side * halfWidth_, deck - 0.01f, z}, {0.06f, 0.18f, 0.08f});
        return;
      }
    }
  }

  const ShapeProfile& profile_;
  // Refers to the caller's design, so the modeller must not outlive it.
  const tr::VehicleLook& look_;
  MeshKit body_;
  MeshKit lamps_;
  float halfWidth_ = 0, height_ = 0, length_ = 0, bottom_ = 0;
};

}  // namespace

void ModelVehicleBody(const VehicleMeshes& meshes, const VehicleDesign& design) {
  BodyModel(meshes, design).Build();
}

}  // namespace content
