-- The sample's hands on the compiled screens: a screen is found by its template's root
-- name, a control of it is pressed as a player taps it (the event system reads the tap in
-- the next frame), and each screen's opening and closing is logged as it happens.

local M = {}

-- The open screen made from the template whose root is `name`, or nil.
function M.Screen(name) return GameObject.Find(name .. "(Clone)") end

-- Whether the screen is open and, with `path`, its child there is shown.
function M.Shown(name, path)
    local root = M.Screen(name)
    if root == nil then return false end
    if path == nil then return true end
    local child = GameObjectExtensions.Find(root, path)
    return child ~= nil and child.activeInHierarchy
end

-- Frames a press waits for its control to take a tap: a screen that just opened lays its
-- rows out after the frame that made them.
local kSettleFrames = 10

-- Presses the child at `path` of the open screen `name`, from a coroutine that the frame
-- resumes; an error names what stood in the way once the control had its frames to settle.
function M.Press(name, path)
    local why
    for _ = 1, kSettleFrames do
        local root = M.Screen(name)
        why = root == nil and string.format("no open %s", name) or Input.PressChild(root, path)
        if why == nil then
            print(string.format("ui_press: pressed %s/%s", name, path))
            return
        end
        coroutine.yield()
    end
    error(string.format("could not press %s/%s: %s", name, path, why), 2)
end

-- The shown children of the child at `path` of the open screen (copies of a hidden template
-- are counted, the template is not).
function M.ShownChildren(name, path)
    local root = M.Screen(name)
    local found = root and GameObjectExtensions.Find(root, path)
    if found == nil then return 0 end
    local parent, count = found.transform, 0
    for i = 0, parent.childCount - 1 do
        if parent:GetChild(i).gameObject.activeSelf then count = count + 1 end
    end
    return count
end

-- A watcher of the screens named: each call (once a frame) logs the ones that opened or
-- closed since the last call.
function M.Watcher(names, tag)
    local open = {}
    return function()
        for _, name in ipairs(names) do
            local now = M.Screen(name) ~= nil
            if now ~= (open[name] or false) then
                open[name] = now
                print(string.format("%s: screen %s %s", tag, name, now and "opened" or "closed"))
            end
        end
    end
end

return M
