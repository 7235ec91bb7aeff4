-- Sample rows of CSVAdvertisementChannelConfig.
return {
    [1] = {
        ID = 1, placeId = 1, placeParm = "reward_video", adChannel = 1,
    },
}
