// Something whose opening can be previewed, with the open flag that ends the preview.
#pragma once

#include "Kelbo/Common/IOpenable.h"

namespace Kelbo::Common::Preview {

class IPreviewOpenable {
public:
    virtual ~IPreviewOpenable() = default;
    virtual IOpenable<>* Openable() = 0;
    virtual void Preview() = 0;
};

}  // namespace Kelbo::Common::Preview
