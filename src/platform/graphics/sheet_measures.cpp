/*
 * Looks up a sheet's part boxes by a hash of its text with the colours zeroed, and measures only
 * the shapes it has not met before.
 */
#include "platform/graphics/sheet_measures.h"

#include "platform/graphics/picture_sources.h"

namespace ilyra {
namespace {

size_t HashWithoutColors(std::string svg) {
  constexpr size_t kDigits = 6;
  for (size_t mark = svg.find('#'); mark != std::string::npos; mark = svg.find('#', mark + 1)) {
    const size_t first = mark + 1;
    // Only a run of exactly six digits counts: `#A1B2C3` becomes `#000000`, while `#fff` stays as
    // it is.
    const bool isColor = svg.find_first_not_of("0123456789ABCDEFabcdef", first) == first + kDigits;
    if (isColor) svg.replace(first, kDigits, kDigits, '0');
  }
  return std::hash<std::string>()(svg);
}

}  // namespace

const PartBounds& SheetMeasures::Of(const SharedBytes& sheet) {
  const size_t shape = HashWithoutColors(*sheet);
  std::unique_lock lock(mutex);
  if (const auto known = byShape.find(shape); known != byShape.end()) return known->second;
  // Measuring runs unlocked, so two threads may both measure one shape. `try_emplace` then keeps
  // the first result, and references already handed out stay good.
  lock.unlock();
  const std::shared_ptr<SvgDocument> document = SvgDocument::Open(sheet);
  PartBounds parts = document ? document->MeasureParts() : PartBounds{};
  lock.lock();
  return byShape.try_emplace(shape, std::move(parts)).first->second;
}

}  // namespace ilyra
