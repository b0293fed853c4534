#include "addon/addon_impl.h"

#include "addon/loader_provider_client.h"
#include "common/diagnostics/trace.h"

namespace Core {

void AddonImpl::Initialize(const AddonInitParams& params) {
  AddonLoaderProviderClient::Set(params.provider);
  Common::SetTraceLevel(params.traceLevel);
}

}  // namespace Core
