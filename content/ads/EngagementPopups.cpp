// The engagement prompts (rate, share, free gift) on the director's canvas.
#include "content/ads/AdLayer.h"
#include "content/engagement/EngagementPages.h"

namespace content::ads {

void BuildEngagementPopups(tr::World& world, tr::Object& canvas, AdScript& director) {
  engagement::AddEngagementPopups(world, canvas, director);
}

}  // namespace content::ads
