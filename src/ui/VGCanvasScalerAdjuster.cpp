/*
 * Decides once, on Awake; on other screens the scaler keeps its match mode.
 */
#include "ui/VGCanvasScalerAdjuster.h"

#include "ui/ScreenShape.h"

namespace Velgra {

void VGCanvasScalerAdjuster::Awake() {
  if (canvasScaler && ScreenShape::IsTabletLike())
    canvasScaler->SetMatchMode(platform::CanvasScaler::ScreenMatchMode::Expand);
}

}  // namespace Velgra
