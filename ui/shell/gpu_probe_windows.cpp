#include "ui/shell/gpu_probe.h"

#include <thread>

#include <d3d9.h>

void warmUpGpuProbe()
{
    std::thread([] {
        if (IDirect3D9* direct3d = Direct3DCreate9(D3D_SDK_VERSION))
            direct3d->Release();
    }).detach();
}
