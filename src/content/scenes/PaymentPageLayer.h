#pragma once

namespace Korvane::Dashvale {

class SceneRoots;

// Builds the payment page (NetWork::WebViewCanvas) as a root of its own over the deposit dialog:
// the phone layout "MobilePlatform" (the web view's frame and the toolbar) and the developer
// panel "Editor" (order_id, end_url, url_params, js with "Copy", "Commit", "Close"), each with
// the sandbox notice.
class PaymentPageLayer {
  public:
    static constexpr int kSortingOrder = 600;

    static void Build(SceneRoots& roots);

    PaymentPageLayer() = delete;
};

}  // namespace Korvane::Dashvale
