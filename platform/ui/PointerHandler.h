#pragma once
// Marks a component that takes pointer events. The event system delivers a
// pointer's down, drag, up and click to the nearest object, from the one under
// the pointer up through its ancestors, that has an enabled component with
// this mark saying it handles pointers, and to every such component there.
//
//   class SteerPedal : public tr::Component, public tr::PointerHandler { ...
//     void OnPointerDown(const tr::PointerEvent& e) override;
namespace tr {

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  // A handler may decline for a while; events then go on up the tree.
  virtual bool HandlesPointer() const { return true; }
};

}  // namespace tr
