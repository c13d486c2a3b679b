#include "ui/shell/gpu_probe.h"

void warmUpGpuProbe()
{
}
