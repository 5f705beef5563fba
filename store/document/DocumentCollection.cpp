#include "store/document/DocumentCollection.h"

namespace {

CDocumentCollection::Maker& CollectionMaker()
{
    static CDocumentCollection::Maker maker;
    return maker;
}

} // namespace

CDocumentCollection::Maker CDocumentCollection::SetMaker(Maker maker)
{
    Maker previous = std::move(CollectionMaker());
    CollectionMaker() = std::move(maker);
    return previous;
}

std::unique_ptr<CDocumentCollection> CDocumentCollection::Make(EOwnCollection kind)
{
    return CollectionMaker() ? CollectionMaker()(kind) : nullptr;
}
