/*
 * Spreads one layer or one sorting order down a tree of objects by recursion.
 */
#include "game/framework/resources/ilyra_utility.h"

namespace ilyra {

void IlyraUtility::SetAllObjectLayer(Object* object, int layer) {
  if (!object) return;
  object->layer = layer;
  for (Object* child : object->Children()) SetAllObjectLayer(child, layer);
}

void IlyraUtility::SetAllSpriteSortingOrder(Sprite* sprite, int order) {
  // A child without a sprite arrives here as null, so sprites below it keep their order.
  if (!sprite) return;
  sprite->object().order = order;
  for (const Object* child : sprite->object().Children())
    SetAllSpriteSortingOrder(child->GetComponent<Sprite>(), order);
}

}  // namespace ilyra
