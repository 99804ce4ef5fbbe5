/*
 * Answers for the content tool's switches without needing an instance, and announces a new table
 * text once the base has dealt with it.
 */
#include "catalogue/tools/ContentToolManager.h"

#include "framework/MessageBus.h"

using Quendral::Utils::Message;
using Quendral::Utils::MessageBus;

namespace {
using Slot = singletons::Slot<ContentToolManagerBase<SongDataCollection, SongDataData>>;
}

bool ContentToolManager::IsToolEnabled() {
  const auto* tool = Slot::Find();
  return tool && tool->isEnableContentTool;
}

bool ContentToolManager::UsesCloudDrive() {
  const auto* tool = Slot::Find();
  return tool && tool->isUseGoogleDrive;
}

void ContentToolManager::SetData(const std::string& text) {
  // The base goes first, so an accepted table is registered before the message goes out.
  ContentToolManagerBase::SetData(text);
  MessageBus::Annouce(Message(MessageBusType::UPDATE_CONTENT_TOOL_CONFIG));
}

REGISTER_COMPONENT(ContentToolManager);
