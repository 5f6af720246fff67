#pragma once
// IKillable: what the radius bomb kills within its radius. The character's body parts are
// killable (a kill breaks the part), so a radius bomb next to the doll breaks it.
class IKillable {
 public:
  virtual ~IKillable() = default;
  virtual void Kill() = 0;
};
