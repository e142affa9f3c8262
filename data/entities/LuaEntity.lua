-- LuaEntity: the script side of an entity drawn and moved by the game.
-- Every live script entity sits in the array luaEntities; the global update
-- below updates each of them once per step and removes the destroyed ones.

luaEntities = luaEntities or {}

-- The module and its hot functions, looked up once rather than every call.
local zorbix = zorbix
local setLuaEntityFrame = zorbix.setLuaEntityFrame

LuaEntity = {}

function LuaEntity:new(detectCollisionWithWall, x, y)
    local o = {}
    setmetatable(o, self)
    self.__index = self
    o.indexInTable = #luaEntities + 1
    luaEntities[o.indexInTable] = o
    if detectCollisionWithWall then
        o.ptr = zorbix.newLuaEntity(0, 0, true)
    else
        o.ptr = zorbix.newLuaEntity(0, 0, false)
    end
    o.mustBeDestroyed = false
    o.hasCustomColor = false
    o.x = x or 0
    o.y = y or 0
    zorbix.setEntityXY(o.ptr, o.x, o.y)
    zorbix.setLuaEntityHidden(o.ptr, false)
    zorbix.setLuaEntityAngle(o.ptr, 0)
    return o
end

-- Subclasses put their behaviour here.
local function doNothing()
end
LuaEntity.update = doNothing

-- A class of its own deriving from LuaEntity: the base's methods are copied
-- in, so that a call finds its function in the class itself rather than one
-- lookup further down the chain; the base stays behind __index for anything
-- added to it later.
function LuaEntity.subclass()
    local class = {}
    for name, value in pairs(LuaEntity) do
        class[name] = value
    end
    class.__index = class
    return setmetatable(class, { __index = LuaEntity })
end

function LuaEntity:setGraphic(fileName)
    zorbix.setLuaEntityVectorModel(self.ptr, zorbix.getGraphic(fileName))
end

function LuaEntity:setFrame(frame)
    setLuaEntityFrame(self.ptr, frame)
end

function LuaEntity:setAngle(angle)
    zorbix.setLuaEntityAngle(self.ptr, angle)
end

function LuaEntity:setAngle2(angle)
    zorbix.setLuaEntityAngle2(self.ptr, angle)
end

function LuaEntity:setRotation(angle, rx, ry, rz)
    zorbix.setLuaEntityRotation(self.ptr, angle, rx, ry, rz)
end

function LuaEntity:setZoom(zoom)
    zorbix.setLuaEntityZoom(self.ptr, zoom)
end

function LuaEntity:setScale(sx, sy, sz)
    zorbix.setLuaEntityScale(self.ptr, sx, sy, sz)
end

function LuaEntity:setText(text)
    zorbix.setLuaEntityText(self.ptr, text)
end

function LuaEntity:setColor(r, g, b, a)
    self.hasCustomColor = true
    zorbix.setLuaEntityColor(self.ptr, r, g, b, a)
end

function LuaEntity:getDistanceFromPlayer()
    return zorbix.getEntityDistanceFromPlayer(self.ptr)
end

function LuaEntity:getSquareDistanceFromPlayer()
    return zorbix.getEntitySqrDistanceFromPlayer(self.ptr)
end

function LuaEntity:setXY(x, y)
    self.x = x
    self.y = y
    zorbix.setEntityXY(self.ptr, x, y)
end

function LuaEntity:setXYZ(x, y, z)
    self.x = x
    self.y = y
    zorbix.setEntityXY(self.ptr, x, y)
    zorbix.setEntityZ(self.ptr, z)
end

function LuaEntity:setZ(z)
    zorbix.setEntityZ(self.ptr, z)
end

function LuaEntity:setVxVy(vx, vy)
    zorbix.setLuaEntityVxVy(self.ptr, vx, vy)
end

function LuaEntity:setHidden(hidden)
    self.hidden = hidden
    zorbix.setLuaEntityHidden(self.ptr, hidden)
end

-- Marks the entity; the update pass removes it after its next turn.
function LuaEntity:destroy()
    self.mustBeDestroyed = true
end

-- Deletes the native entity and fills the hole with the last element.
function LuaEntity:reallyDestroy()
    zorbix.setEntityDestroy(self.ptr, 1)
    local last = #luaEntities
    local moved = luaEntities[last]
    luaEntities[self.indexInTable] = moved
    moved.indexInTable = self.indexInTable
    luaEntities[last] = nil
end

-- One pass: every entity present at the start is updated exactly once; one
-- whose mustBeDestroyed is set after its turn leaves through reallyDestroy(),
-- and the entity moved into its slot is updated in the same pass. Entities
-- made during the pass sit after the pass's own and wait for the next one:
-- when reallyDestroy() moved one of them into the hole, it trades places with
-- the pass's last entity, which is updated in the hole instead. An entity
-- without behaviour of its own is not called at all.
function update()
    local entities = luaEntities
    local i = 1
    local size = #entities
    -- A numeric loop runs up to the next destruction; the slot it freed is
    -- then taken up again by the next round.
    while i <= size do
        local from = i
        i = size + 1
        for j = from, size do
            local entity = entities[j]
            local step = entity.update
            if step ~= doNothing then
                step(entity)
            end
            if entity.mustBeDestroyed then
                local count = #entities
                entity:reallyDestroy()
                if count > size and j < size then
                    local made = entities[j]
                    local last = entities[size]
                    entities[j] = last
                    last.indexInTable = j
                    entities[size] = made
                    made.indexInTable = size
                end
                size = size - 1
                i = j
                break
            end
        end
    end
end
