-- Fills the design tables from the sample rows of content/tables/.
-- Tables: the one load order. Append a table's name here when its rows exist.
-- CSVGalaxyConfig must stand before CSVGalaxyPortConfig.

local M = {}

M.Tables = {
    "CSVAirShipLevelConfig",
}

function M.LoadAll()
    for _, name in ipairs(M.Tables) do
        CSV[name].InitConfig(require("tables." .. name))
    end
end

return M
